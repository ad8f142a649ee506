#pragma once
#include <cstdint>
#include <string_view>

#include "terminal/key.h"
#include "ui/console.h"

namespace vantrell {

// Moves a highlight bar over menu lines already on the screen until a key of
// exitKeys ends it. hotKeys has one character per item; a blank marks a line
// the arrows pass over. item is 1-based, in and out; key gets the scan code.
void RunMenu(Console& console, int firstRow, int column, int width, std::string_view hotKeys,
             const KeySet& exitKeys, int& item, ScanCode& key, std::uint8_t normalAttr,
             std::uint8_t highlightAttr);

// The same for a menu that Ctrl-C also ends (it shares the C key's scan code
// with Alt-C, so no set of scan codes can name it): pressed is the whole key
// that ended the menu.
void RunMenu(Console& console, int firstRow, int column, int width, std::string_view hotKeys,
             const KeySet& exitKeys, bool endsOnCtrlC, int& item, Key& pressed, std::uint8_t normalAttr,
             std::uint8_t highlightAttr);

}  // namespace vantrell
