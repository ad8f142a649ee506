#pragma once
#include <string_view>

#include "ui/console.h"

namespace vantrell {

// The help page of the menus, with the name of the program that the main
// menu's last line returns to written after its "Return to".
void ShowMenuHelp(Console& console, std::string_view returnTarget);

}  // namespace vantrell
