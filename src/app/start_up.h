#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "context/app.h"

namespace vantrell {

// Brings the program's state up in its fixed order: the command line, an
// empty vehicle, the current month from the world's clock, the colour
// scheme. terminalHasColours stands in for the detection of the display
// adapter. Returns the switches as the command line set them.
StartSwitches StartUp(App& app, const std::vector<std::string>& parameters, bool terminalHasColours);

// The whole run after start-up: the title screen unless started by the
// menu shell, the vehicle file of the command line (as though chosen on the
// file screen), the main menu until the user leaves, then a cleared screen.
void RunApplication(App& app, const std::optional<std::string>& vehicleFile = std::nullopt);

}  // namespace vantrell
