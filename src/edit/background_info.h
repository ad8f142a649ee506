#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// The form of the vehicle's purchase facts and its units: price, date
// purchased, the odometer at purchase, then distance, fuel, economy and
// currency, visited in a cycle and changed in place as each field is left
// (there is no cancel). The units are given to the vehicle when the user
// leaves them; where the vehicle holds distances or fuel, the user first
// chooses to convert them, keep their numbers, or keep the old units.
// Returns the key that ended it: Esc, F4, F6 or F10. On the way out the
// months whose miles hang on the purchase odometer are recomputed, and
// lastTopic becomes the background topic.
ScanCode BackgroundInfo(App& app);

}  // namespace vantrell
