#pragma once
#include <cstdint>
#include <string_view>

#include "terminal/key.h"
#include "ui/console.h"

namespace vantrell {

// A menu's lines as the screen shows them: from firstRow down, one line for
// each character of hotKeys (a blank marks a line the arrows pass over), with
// a bar width cells wide from column, in highlightAttr on the current line
// and normalAttr once it has moved off.
struct MenuLines {
  int firstRow;
  int column;
  int width;
  std::string_view hotKeys;
  std::uint8_t normalAttr;
  std::uint8_t highlightAttr;
};

// Moves a highlight bar over menu lines already on the screen until a key of
// exitKeys ends it. item is 1-based, in and out; key gets the scan code.
void RunMenu(Console& console, const MenuLines& lines, const KeySet& exitKeys, int& item, ScanCode& key);

// The same for a menu that Ctrl-C also ends (it shares the C key's scan code
// with Alt-C, so no set of scan codes can name it): pressed is the whole key
// that ended the menu.
void RunMenu(Console& console, const MenuLines& lines, const KeySet& exitKeys, bool endsOnCtrlC, int& item,
             Key& pressed);

}  // namespace vantrell
