#pragma once
#include "context/app.h"

namespace vantrell {

// Runs the main menu until the user leaves through "Return to".
void RunMainMenu(App& app);

}  // namespace vantrell
