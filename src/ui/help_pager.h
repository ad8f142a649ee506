#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "screen/screen_id.h"
#include "ui/console.h"

namespace vantrell {

struct HelpPage {
  ScreenId screen{};        // library screen of the page
  std::uint8_t row = 0;     // top edge; 0 = centred
  std::uint8_t column = 0;  // left edge; 0 = centred
  std::uint8_t shadow = 0;  // 1 = floats with a shadow
  // A text the page leaves room for, such as a name the program only knows
  // when it runs, written at (fillRow, fillColumn) of the page in its colours.
  std::string_view fillIn{};
  std::uint8_t fillRow = 0;
  std::uint8_t fillColumn = 0;
};

// Shows the pages one at a time until Esc; rows 2..25 come back exactly.
void ShowHelp(Console& console, std::span<const HelpPage> pages);
void ShowHelpPage(Console& console, int row, int column, int shadow, ScreenId screen);

}  // namespace vantrell
