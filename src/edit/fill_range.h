#pragma once
#include <functional>

#include "screen/screen_image.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Fills one row of an editing grid over a range of months the user picks,
// starting from gridCursorMonth. Each call is modal and keeps nothing.
//
// A carried-out fill stores into every month of the range at once, recomputes
// each touched month (and, for an odometer fill, the next later month with a
// reading) and sets fileModified. Esc in the range dialog or in the value
// field changes nothing and leaves fileModified alone.
//
// In every case the area the fill covered and the key line (row 25) are put
// back from gridImage (the grid's screen as first drawn) and drawWholeGrid is
// called to repaint the grid's values, so the grid is whole on return.

// Expense grid: category 1..20. The value, in cents, is either copied into
// every month or divided evenly, the first months taking the odd cents.
void FillExpenseRange(Console& console, VehicleData& vehicle, const ScreenImage& gridImage, int category,
                      const std::function<void()>& drawWholeGrid);

// Fuel and mileage grid: field 1 odometer, 2..5 mileage classes 1..4,
// 6 gallons. The value is copied into every month of the range.
void FillFuelRange(Console& console, VehicleData& vehicle, const ScreenImage& gridImage, int field,
                   const std::function<void()>& drawWholeGrid);

}  // namespace vantrell
