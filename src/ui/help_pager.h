#pragma once
#include <cstdint>
#include <span>

#include "screen/screen_id.h"
#include "ui/console.h"

namespace vantrell {

struct HelpPage {
  ScreenId screen{};        // library screen of the page
  std::uint8_t row = 0;     // top edge; 0 = centred
  std::uint8_t column = 0;  // left edge; 0 = centred
  std::uint8_t shadow = 0;  // 1 = floats with a shadow
};

// Shows the pages one at a time until Esc; rows 2..25 come back exactly.
void ShowHelp(Console& console, std::span<const HelpPage> pages);
void ShowHelpPage(Console& console, int row, int column, int shadow, ScreenId screen);

}  // namespace vantrell
