/*
 * Checks how a PC text attribute byte turns into a terminal style at each colour depth, and how a
 * terminal's colour count selects that depth. Colours and Mono build the expected styles, and
 * Describe turns expected and actual alike into text, so a failed case prints readable fields.
 */
#include "terminal/colour_map.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

// Reverse, underline and hidden keep the defaults of TerminalStyle, and as Describe prints them
// too, each colour case also checks that MapAttribute leaves them so.
TerminalStyle Colours(short foreground, short background, bool bold = false, bool blink = false) {
  TerminalStyle style;
  style.foreground = foreground;
  style.background = background;
  style.bold = bold;
  style.blink = blink;
  return style;
}

// The colour numbers stay at the defaults of TerminalStyle, so a mono case fails if MapAttribute
// picks a colour.
TerminalStyle Mono(bool bold, bool reverse, bool underline, bool hidden = false, bool blink = false) {
  TerminalStyle style;
  style.bold = bold;
  style.reverse = reverse;
  style.underline = underline;
  style.hidden = hidden;
  style.blink = blink;
  return style;
}

// Every field set by Colours or Mono must appear here, or a difference in it would pass unseen. A
// flag adds its word only when set: Colours(3, 1, true) gives "fg 3 bg 1 bold".
std::string Describe(const TerminalStyle& s) {
  return "fg " + std::to_string(s.foreground) + " bg " + std::to_string(s.background) +
         (s.bold ? " bold" : "") + (s.blink ? " blink" : "") + (s.reverse ? " reverse" : "") +
         (s.underline ? " underline" : "") + (s.hidden ? " hidden" : "");
}

// The low four bits of attribute are the foreground, the next three the background and the top bit
// is blink. 0xCF is thus blinking, background 4 (red) and foreground 15 (white).
struct AttributeCase {
  const char* name;
  std::uint8_t attribute;
  ColourDepth depth;
  TerminalStyle expected;
};

TEST(MapAttribute, PcColoursOnEachKindOfTerminal) {
  // The PC has blue as 1 and red as 4, terminals the reverse, so these two bits swap. At 16
  // colours 0x6B has foreground 11, which becomes 14, and background 6, which becomes 3. At 8
  // colours the foreground's bright bit turns into bold: 0x4E gives 3 on 1, bold. The 256-colour
  // cases use entries from 16 up, where brown is 130. In mono, 0x30 is reversed to stay readable,
  // but 0x1F, also on a coloured background, is only bold.
  const AttributeCase cases[] = {
      // 256 colours: the palette entries nearest the adapter's colours.
      {"light grey on black", 0x07, ColourDepth::TwoHundredFiftySix, Colours(248, 16)},
      {"white on blue", 0x1F, ColourDepth::TwoHundredFiftySix, Colours(231, 19)},
      {"brown is not dark yellow", 0x06, ColourDepth::TwoHundredFiftySix, Colours(130, 16)},
      {"yellow on red", 0x4E, ColourDepth::TwoHundredFiftySix, Colours(227, 124)},
      {"black on cyan", 0x30, ColourDepth::TwoHundredFiftySix, Colours(16, 37)},
      {"dark grey", 0x08, ColourDepth::TwoHundredFiftySix, Colours(240, 16)},
      {"light blue on magenta", 0x59, ColourDepth::TwoHundredFiftySix, Colours(63, 127)},
      {"blinking white on red", 0xCF, ColourDepth::TwoHundredFiftySix, Colours(231, 124, false, true)},
      // 16 colours: blue and red trade places, bright is the upper eight.
      {"16: white on blue", 0x1F, ColourDepth::Sixteen, Colours(15, 4)},
      {"16: red on black", 0x04, ColourDepth::Sixteen, Colours(1, 0)},
      {"16: light cyan on brown", 0x6B, ColourDepth::Sixteen, Colours(14, 3)},
      {"16: light red", 0x0C, ColourDepth::Sixteen, Colours(9, 0)},
      {"16: blink", 0x9E, ColourDepth::Sixteen, Colours(11, 4, false, true)},
      // 8 colours: bright foregrounds become bold.
      {"8: white on blue", 0x1F, ColourDepth::Eight, Colours(7, 4, true)},
      {"8: yellow on red", 0x4E, ColourDepth::Eight, Colours(3, 1, true)},
      {"8: light grey on black", 0x07, ColourDepth::Eight, Colours(7, 0)},
      {"8: dark grey", 0x08, ColourDepth::Eight, Colours(0, 0, true)},
      {"8: blink", 0xF1, ColourDepth::Eight, Colours(4, 7, false, true)},
      // No colours: the monochrome adapter's rules.
      {"mono: normal", 0x07, ColourDepth::Mono, Mono(false, false, false)},
      {"mono: bright", 0x0F, ColourDepth::Mono, Mono(true, false, false)},
      {"mono: inverse", 0x70, ColourDepth::Mono, Mono(false, true, false)},
      {"mono: underline", 0x01, ColourDepth::Mono, Mono(false, false, true)},
      {"mono: black on black shows nothing", 0x00, ColourDepth::Mono, Mono(false, false, false, true)},
      {"mono: dark grey on black shows nothing", 0x08, ColourDepth::Mono, Mono(false, false, false, true)},
      {"mono: colour bar stays readable", 0x30, ColourDepth::Mono, Mono(false, true, false)},
      {"mono: white on blue is bright", 0x1F, ColourDepth::Mono, Mono(true, false, false)},
      {"mono: blinking inverse", 0xF0, ColourDepth::Mono, Mono(false, true, false, false, true)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(MapAttribute(c.attribute, c.depth)), Describe(c.expected)) << c.name;
  }
}

// A count between two depths takes the lower one: 88 colours are treated as 16, and 2 as none.
// Counts above 256 gain nothing further.
TEST(MapAttribute, DepthFollowsTheColourCount) {
  // clang-format off
  const struct {
    int colours;
    ColourDepth depth;
  } cases[] = {
      {0, ColourDepth::Mono},       {2, ColourDepth::Mono},     {8, ColourDepth::Eight},
      {16, ColourDepth::Sixteen},   {88, ColourDepth::Sixteen}, {256, ColourDepth::TwoHundredFiftySix},
      {16777216, ColourDepth::TwoHundredFiftySix},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(DepthForColourCount(c.colours), c.depth) << c.colours << " colours";
}

}  // namespace
}  // namespace vantrell
