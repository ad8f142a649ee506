#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// Where the edit submenu stands: its box from row 10, column 56, with the
// five topic lines from row 14 and a bar as wide as the box inside its
// frame. Leaving erases rows 10..21 of columns 56..79, the box and its shadow.
inline constexpr int kEditMenuRow = 10;
inline constexpr int kEditMenuColumn = 56;
inline constexpr int kEditMenuFirstItemRow = kEditMenuRow + 4;
inline constexpr int kEditMenuWidth = 22;
inline constexpr int kEditMenuAreaHeight = 12;
inline constexpr int kEditMenuAreaWidth = 24;

// Alternates between the editors and the summary pages while F6 is pressed.
// item is the main-menu item (3 edit, 4 view); redraw is the main loop's
// redraw request, cleared when the main menu is left intact.
void EditOrView(App& app, int& item, bool& redraw);

// The edit submenu. With showMenu the submenu is shown first; without, the
// topic in lastTopic runs at once. key gets the key that ended it.
void EditTopics(App& app, bool showMenu, ScanCode& key);

}  // namespace vantrell
