#include "terminal/terminal_glyph.h"

#include <gtest/gtest.h>

#include "system/cp437.h"

namespace vantrell {
namespace {

TEST(TerminalGlyph, AUtf8LocaleShowsEveryByteAsItsOwnGlyph) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(GlyphForTerminal(b, true), (TerminalGlyph{Cp437ToUnicode(b), false})) << byte;
  }
}

TEST(TerminalGlyph, OtherLocalesGetLineDrawingAndPrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const TerminalGlyph glyph = GlyphForTerminal(static_cast<std::uint8_t>(byte), false);
    EXPECT_GE(glyph.ch, U' ') << byte << ": no control byte";
    EXPECT_LE(glyph.ch, U'~') << byte << ": nothing above ASCII";
    if (byte >= 0x20 && byte < 0x7F) {
      EXPECT_EQ(glyph, (TerminalGlyph{static_cast<char32_t>(byte), false})) << byte;
    }
  }
  // clang-format off
  const struct {
    std::uint8_t byte;
    TerminalGlyph glyph;
  } cases[] = {
      // Frames, single and double, by the line of the same shape.
      {0xDA, {U'l', true}}, {0xC9, {U'l', true}}, {0xBF, {U'k', true}}, {0xBB, {U'k', true}},
      {0xC0, {U'm', true}}, {0xC8, {U'm', true}}, {0xD9, {U'j', true}}, {0xBC, {U'j', true}},
      {0xC4, {U'q', true}}, {0xCD, {U'q', true}}, {0xB3, {U'x', true}}, {0xBA, {U'x', true}},
      {0xC3, {U't', true}}, {0xB4, {U'u', true}}, {0xC1, {U'v', true}}, {0xC2, {U'w', true}},
      {0xC5, {U'n', true}}, {0xCE, {U'n', true}},
      // The shades of the desktop and the blocks of the title.
      {0xB0, {U'a', true}}, {0xB1, {U'a', true}}, {0xB2, {U'a', true}}, {0xDB, {U'0', true}},
      // The arrows of the key lines and the list markers.
      {0x18, {U'-', true}}, {0x19, {U'.', true}}, {0x1A, {U'+', true}}, {0x1B, {U',', true}},
      // Everything else by its nearest ASCII letter or sign.
      {0x00, {U' ', false}}, {0x82, {U'e', false}}, {0x80, {U'C', false}}, {0x9A, {U'U', false}},
      {0xA4, {U'n', false}}, {0xFE, {U'#', false}}, {0xF8, {U'o', false}}, {0xFF, {U' ', false}},
      {0x7F, {U'^', false}}, {0x9C, {U'L', false}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(GlyphForTerminal(c.byte, false), c.glyph) << int{c.byte};
}

}  // namespace
}  // namespace vantrell
