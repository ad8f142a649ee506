#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// The form of the vehicle's purchase facts: price, date purchased and the
// odometer at purchase, visited in a cycle and changed in place as each field
// is left (there is no cancel). Returns the key that ended it: Esc, F4, F6 or
// F10. On the way out the months whose miles hang on the purchase odometer
// are recomputed, and lastTopic becomes the background topic.
ScanCode BackgroundInfo(App& app);

}  // namespace vantrell
