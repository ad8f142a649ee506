#include "edit/month_grid.h"

#include <algorithm>
#include <string>

#include "terminal/key.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

void Shift(VehicleData& vehicle, int months) {
  vehicle.gridFirstMonth = static_cast<MonthIndex>(vehicle.gridFirstMonth + months);
  vehicle.gridCursorMonth = static_cast<MonthIndex>(vehicle.gridCursorMonth + months);
}

WindowMove StepLeft(VehicleData& vehicle) {
  if (vehicle.gridCursorMonth != vehicle.gridFirstMonth) {
    --vehicle.gridCursorMonth;
    return WindowMove::Cursor;
  }
  if (vehicle.gridFirstMonth == 0) return WindowMove::None;
  Shift(vehicle, -1);
  return WindowMove::Window;
}

WindowMove StepRight(VehicleData& vehicle) {
  if (vehicle.gridCursorMonth != LastWindowMonth(vehicle)) {
    ++vehicle.gridCursorMonth;
    return WindowMove::Cursor;
  }
  if (LastWindowMonth(vehicle) >= kLastMonth) return WindowMove::None;
  Shift(vehicle, 1);
  return WindowMove::Window;
}

// Near the end the window stops at the last five months and the cursor goes
// to the very last one, wherever it stood.
WindowMove PageForward(VehicleData& vehicle) {
  if (LastWindowMonth(vehicle) + kWindowColumns < kLastMonth) {
    Shift(vehicle, kWindowColumns);
  } else {
    vehicle.gridFirstMonth = kLastGridFirstMonth;
    vehicle.gridCursorMonth = kLastMonth;
  }
  return WindowMove::Window;
}

// Near the start the window stops at the first five months and the cursor
// keeps its column.
WindowMove PageBack(VehicleData& vehicle) {
  if (vehicle.gridFirstMonth >= kWindowColumns) {
    Shift(vehicle, -kWindowColumns);
  } else {
    vehicle.gridCursorMonth = static_cast<MonthIndex>(vehicle.gridCursorMonth - vehicle.gridFirstMonth);
    vehicle.gridFirstMonth = 0;
  }
  return WindowMove::Window;
}

}  // namespace

WindowMove MoveMonthWindow(VehicleData& vehicle, ScanCode key) {
  switch (key) {
    case ScanCode::Left:
    case ScanCode::CtrlLeft: return StepLeft(vehicle);
    case ScanCode::Right:
    case ScanCode::CtrlRight: return StepRight(vehicle);
    case ScanCode::Tab: return PageForward(vehicle);
    case ScanCode::ShiftTab: return PageBack(vehicle);
    default: return WindowMove::None;
  }
}

void NameGridCurrency(ScreenImage& image, int row, int column, const VehicleUnits& units) {
  if (units.HasDollarSign()) return;
  const std::string text = WithCurrency("Amounts", units);
  // In the colours of the label below it, as one of the labels.
  for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) <= image.width; ++i) {
    const int c = column + static_cast<int>(i);
    image.At(row, c) = Cell{static_cast<std::uint8_t>(text[i]), image.At(row + 1, c).attr};
  }
}

void KeepMonthWindow(VehicleData& vehicle) {
  vehicle.gridFirstMonth =
      std::clamp<MonthIndex>(vehicle.gridFirstMonth, 0, static_cast<MonthIndex>(kLastGridFirstMonth));
  vehicle.gridCursorMonth =
      std::clamp<MonthIndex>(vehicle.gridCursorMonth, vehicle.gridFirstMonth, LastWindowMonth(vehicle));
}

}  // namespace vantrell
