#pragma once
#include <string>
#include <vector>

#include "context/app.h"

namespace vantrell {

// Brings the program's state up in its fixed order: the command line, an
// empty vehicle, the current month from the world's clock, the colour
// scheme. terminalHasColours stands in for the detection of the display
// adapter.
void StartUp(App& app, const std::vector<std::string>& parameters, bool terminalHasColours);

// The whole run after start-up: the title screen unless started by the
// menu shell, the main menu until the user leaves, then a cleared screen.
void RunApplication(App& app);

}  // namespace vantrell
