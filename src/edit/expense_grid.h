#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// The monthly expense grid: the twenty categories, thirteen at a time, over
// five months of the shared grid window, with each month's total and cost per
// day under them. The cell under the cursor is always open for typing; every
// change is stored, recomputed and shown at once.
//
// Opens on the months of the shared grid window with the cursor on category
// 1; returns the key that ended it: F4 (to the fuel and mileage grid), F6, Esc
// or F10. lastTopic becomes the fuel and mileage topic after F4, else this
// one.
ScanCode ExpenseGrid(App& app);

}  // namespace vantrell
