#pragma once
#include "ui/console.h"

namespace vantrell {

// Shows the title screen and waits for one key. Any key goes on to the main
// menu except Ctrl-C, the usual way to stop a program, for which it returns
// false.
bool ShowTitleScreen(Console& console);

}  // namespace vantrell
