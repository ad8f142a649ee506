#pragma once
#include "context/app.h"

namespace vantrell {

// The print menu over the main menu, which moves aside for it. redraw is the
// main menu's request to draw the whole screen again: cleared when the menu
// closes by Esc or Left (the main menu is put back as it was), left set when
// it closes after a colour switch.
void PrintMenu(App& app, bool& redraw);

}  // namespace vantrell
