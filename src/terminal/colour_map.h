#pragma once
#include <cstdint>

namespace vantrell {

// How many colours the terminal can show.
enum class ColourDepth { Mono, Eight, Sixteen, TwoHundredFiftySix };

ColourDepth DepthForColourCount(int colours);

// A PC attribute as the terminal shows it: colour numbers of the terminal
// (-1 where the depth has no colours) and the video attributes that stand in
// for what the colours cannot say.
struct TerminalStyle {
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool hidden = false;  // no glyph shows: draw a blank
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// The PC attribute byte: foreground in bits 0-3 (bit 3 bright), background in
// bits 4-6, bit 7 blink. PC colours are numbered blue = 1, red = 4, while
// terminals number red = 1, blue = 4. With 256 colours the picture uses the
// palette entries closest to the classic adapter's colours (brown, not dark
// yellow), which the user's theme does not repaint; with 16 the terminal's
// own bright colours; with 8 bright foregrounds become bold; on a terminal
// without colours the monochrome adapter's rules apply.
TerminalStyle MapAttribute(std::uint8_t attribute, ColourDepth depth);

}  // namespace vantrell
