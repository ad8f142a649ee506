#pragma once
#include <array>
#include <optional>
#include <string>

#include "screen/cell.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Screen row 1 naming the current file, pasted into every full screen.
using StatusRow = std::array<Cell, 80>;

// The program's whole state. main owns one; a test builds as many as it
// likes. Routines take the narrowest part they need.
struct App {
  explicit App(Terminal& terminal) : console(terminal) {}

  Console console;
  VehicleData vehicle;
  bool standAlone = true;
  bool snowCheck = false;
  int lastTopic = 1;
  StatusRow statusRow{};
  // Where printed reports go: a file given on the command line, or the
  // print spooler when empty.
  std::optional<std::string> printerFile;
};

}  // namespace vantrell
