#pragma once
#include <cstdint>

#include "context/app.h"
#include "context/topic.h"
#include "screen/screen_image.h"
#include "terminal/key.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// The five month columns both editing grids show: months gridFirstMonth to
// gridFirstMonth + 4, with the cursor on gridCursorMonth. The two grids share
// the window, so switching between them keeps the same months on screen.

inline constexpr int kWindowColumns = 5;
inline constexpr int kWindowColumnStep = 12;

// What a key did to the window.
enum class WindowMove {
  None,    // not a month key, or at the first or last month: nothing changed
  Cursor,  // the cursor went to another column of the same window
  Window,  // the shown months changed: the whole grid must be drawn again
};

// Acts on Left, Ctrl-Left, Right, Ctrl-Right, Tab and Shift-Tab: one column
// left or right, scrolling the window by a month at its edges; Tab and
// Shift-Tab page by five months, the cursor keeping its column except where
// the table ends. Any other key does nothing.
WindowMove MoveMonthWindow(VehicleData& vehicle, ScanCode key);

// The last shown month.
inline MonthIndex LastWindowMonth(const VehicleData& vehicle) {
  return static_cast<MonthIndex>(vehicle.gridFirstMonth + kWindowColumns - 1);
}

// The screen column of month m's figures, the first column being at
// firstColumn.
inline int WindowColumnX(const VehicleData& vehicle, int firstColumn, MonthIndex m) {
  return firstColumn + kWindowColumnStep * (m - vehicle.gridFirstMonth);
}

inline bool IsShownMonth(const VehicleData& vehicle, MonthIndex m) {
  return m >= vehicle.gridFirstMonth && m <= LastWindowMonth(vehicle);
}

// The grids' amounts have no sign. With the dollar sign that is all; a
// vehicle with a currency code names it in a blank row above a label, as
// "Amounts (EUR)" from (row, column) of the grid's image, in the label's
// colours.
void NameGridCurrency(ScreenImage& image, int row, int column, const VehicleUnits& units);

// The keys that end either grid and go back to its caller.
inline constexpr bool IsGridLeavingKey(ScanCode key) {
  return key == ScanCode::F4 || key == ScanCode::F6 || key == ScanCode::Esc || key == ScanCode::F10;
}

// Puts gridFirstMonth into 0..kLastGridFirstMonth and gridCursorMonth into
// the window, so a grid can trust both whatever set them.
void KeepMonthWindow(VehicleData& vehicle);

// The key loop of both grids: the window is put in order, the screen and the
// whole grid drawn, then the cursor cell is edited and the key that left it
// acted on until one ends the grid. A grid provides DrawScreen, DrawWholeGrid,
// EditCursorCell (which sets the key that ended the cell) and ActOnKey (true
// when the key ends the grid; its last resort is ActOnGridKey).
template <class Grid>
ScanCode RunMonthGrid(VehicleData& vehicle, Grid& grid) {
  KeepMonthWindow(vehicle);
  grid.DrawScreen();
  grid.DrawWholeGrid();
  ScanCode key = ScanCode::None;
  do {
    grid.EditCursorCell(key);
  } while (!grid.ActOnKey(key));
  return key;
}

// The keys both grids take alike, after a grid's own: F3 fills a range, F7
// clears the cursor cell (no question: one cell is quickly typed again), F8
// the cursor month, a leaving key ends the grid and the month keys move the
// window. A grid provides FillRange, ClearCursorCell, ClearMonth and
// DrawWholeGrid. True when the key ends the grid.
template <class Grid>
bool ActOnGridKey(VehicleData& vehicle, Grid& grid, ScanCode key) {
  switch (key) {
    case ScanCode::F3: grid.FillRange(); return false;
    case ScanCode::F7: grid.ClearCursorCell(); return false;
    case ScanCode::F8: grid.ClearMonth(); return false;
    default:
      if (IsGridLeavingKey(key)) return true;
      if (MoveMonthWindow(vehicle, key) == WindowMove::Window) grid.DrawWholeGrid();
      return false;
  }
}

// Runs a grid to its end. F4 goes over to the other grid, and the topic
// remembered is the grid that is to be shown next.
template <class Grid>
ScanCode RunGridTopic(App& app, Topic own, Topic other) {
  Grid grid(app);
  const ScanCode key = RunMonthGrid(app.vehicle, grid);
  app.lastTopic = key == ScanCode::F4 ? other : own;
  return key;
}

}  // namespace vantrell
