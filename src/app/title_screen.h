#pragma once
#include "ui/console.h"

namespace vantrell {

// Shows the title screen and waits for one key, which is discarded.
void ShowTitleScreen(Console& console);

}  // namespace vantrell
