#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// Alternates between the editors and the summary pages while F6 is pressed.
// item is the main-menu item (3 edit, 4 view); redraw is the main loop's
// redraw request, cleared when the main menu is left intact.
void EditOrView(App& app, int& item, bool& redraw);

// The edit submenu. With showMenu the submenu is shown first; without, the
// topic in lastTopic runs at once. key gets the key that ended it.
void EditTopics(App& app, bool showMenu, ScanCode& key);

}  // namespace vantrell
