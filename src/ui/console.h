#pragma once
#include <array>

#include "screen/colour_scheme.h"
#include "screen/screen.h"
#include "screen/screen_image.h"
#include "terminal/terminal.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// What the one open message box keeps so that closing it puts back the
// screen it covered.
struct MessageBoxState {
  ScreenImage saved;
  int leftColumn = 1;
  CursorPosition cursor;
  bool open = false;
};

// A line of news shown over a screen row until the next key, and the cells
// it covers, which the next key puts back.
struct RowNoticeState {
  std::array<Cell, Screen::kColumns> covered{};
  int row = 0;
  bool open = false;
};

// The interface side of the program's context: the video memory, the
// terminal it is shown on, the colour scheme and the interface flags shared
// by every dialog.
struct Console {
  explicit Console(Terminal& t) : terminal(t) {}

  Terminal& terminal;
  Screen screen;
  ColourScheme scheme;
  bool colourMode = true;
  bool soundOn = true;
  bool insertMode = false;
  // The units of the vehicle being worked on, whose words the fixed texts
  // of the screens are shown in (library_screen.h); none: the program's own.
  const VehicleUnits* units = nullptr;
  MessageBoxState messageBox;
  RowNoticeState rowNotice;
};

}  // namespace vantrell
