#pragma once
#include <cstdint>

namespace vantrell {

// How one code page 437 byte is drawn on the terminal.
//
// In a UTF-8 locale every byte shows as its own glyph. Any other locale's
// character set lacks most of them, and a byte the terminal does not expect
// turns the picture into noise, so there the frames, lines, shades and
// arrows come from the terminal's own line-drawing set, and every other
// glyph is its nearest ASCII stand-in: no byte above 0x7F is written.
struct TerminalGlyph {
  char32_t ch = U' ';
  // ch is then the line-drawing set's letter (VT100 'q' for a horizontal
  // line, 'a' for the shade), which ncurses translates for the terminal.
  bool lineDrawing = false;
  friend bool operator==(const TerminalGlyph&, const TerminalGlyph&) = default;
};

TerminalGlyph GlyphForTerminal(std::uint8_t byte, bool unicode);

}  // namespace vantrell
