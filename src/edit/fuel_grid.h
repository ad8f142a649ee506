#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// The fuel and mileage grid: for five months at a time the odometer at the
// end of the month, the miles of the four classes and the gallons bought,
// with the miles driven, cost per mile and miles per gallon worked out from
// them. The cell under the cursor is always open for typing; every change is
// stored, recomputed and shown at once. An odometer reading also moves the
// miles driven of the next month that has a reading.
//
// Opens on the months of the shared grid window with the cursor on the
// odometer; returns the key that ended it: F4 (to the expense grid), F6, Esc
// or F10. lastTopic becomes the expense topic after F4, else this one.
ScanCode FuelGrid(App& app);

}  // namespace vantrell
