/*
 * Turns a PC attribute byte into what a terminal of a given colour depth can show. The byte is
 * split into foreground, background and blink, and the depth picks the mapping: a table of nearest
 * palette entries worked out at compile time, a bit swap for sixteen or eight colours, or video
 * attributes alone when there are no colours.
 */
#include "terminal/colour_map.h"

#include <array>

namespace vantrell {

namespace {

struct Rgb {
  int red, green, blue;
};

// The colours of the PC's colour adapter in text mode, in PC order.
// clang-format off
constexpr std::array<Rgb, 16> kAdapterColours = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// Entries 16 to 255 of the 256-colour palette: a 6x6x6 cube, then 24 greys.
constexpr Rgb PaletteEntry(int index) {
  constexpr std::array<int, 6> kLevels = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const int grey = 8 + 10 * (index - 232);
    return Rgb{grey, grey, grey};
  }
  // Red is the highest digit in base 6: index 130 gives cube 114, whose digits 3, 1, 0 pick the
  // levels 175, 95, 0.
  const int cube = index - 16;
  return Rgb{kLevels[static_cast<std::size_t>(cube / 36)], kLevels[static_cast<std::size_t>(cube / 6 % 6)],
             kLevels[static_cast<std::size_t>(cube % 6)]};
}

// The squared distance is enough, since only the order of distances matters.
constexpr int Distance(Rgb a, Rgb b) {
  return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
         (a.blue - b.blue) * (a.blue - b.blue);
}

// Entries 0 to 15 are left out on purpose: themes repaint them.
constexpr short ClosestPaletteEntry(Rgb colour) {
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    // Strictly less, so the lowest index wins a tie.
    if (Distance(PaletteEntry(index), colour) < Distance(PaletteEntry(best), colour)) best = index;
  }
  return static_cast<short>(best);
}

constexpr std::array<short, 16> MakeAdapterPalette() {
  std::array<short, 16> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = ClosestPaletteEntry(kAdapterColours[i]);
  return entries;
}

constexpr std::array<short, 16> kAdapterPalette = MakeAdapterPalette();
static_assert(kAdapterPalette[6] == 130, "brown must come out as #af5f00");

// PC colour order to terminal colour order: bits 0 (blue) and 2 (red) swap.
constexpr short TerminalColour(int pc) {
  // Brown, 6, becomes 3; the bright bit 3 stays in place.
  return static_cast<short>((pc & 0x8) | ((pc & 0x1) << 2) | (pc & 0x2) | ((pc & 0x4) >> 2));
}

TerminalStyle MonochromeStyle(int foreground, int background) {
  TerminalStyle style;
  // The bright bit is masked off, so foreground 8 on black is hidden too.
  if ((foreground & 0x7) == 0 && background == 0) {
    style.hidden = true;  // black on black shows nothing at all
    return style;
  }
  style.bold = (foreground & 0x8) != 0;
  // Reverse needs a black foreground or background 7: 0x70 is reversed, 0x17 is not.
  style.reverse = background != 0 && ((foreground & 0x7) == 0 || background == 7);
  style.underline = (foreground & 0x7) == 1 && background == 0;
  return style;
}

}  // namespace

ColourDepth DepthForColourCount(int colours) {
  // A count between two depths falls to the lower one: 88 colours are treated as sixteen, and zero
  // or a negative count as no colours.
  if (colours >= 256) return ColourDepth::TwoHundredFiftySix;
  if (colours >= 16) return ColourDepth::Sixteen;
  if (colours >= 8) return ColourDepth::Eight;
  return ColourDepth::Mono;
}

TerminalStyle MapAttribute(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  TerminalStyle style;
  switch (depth) {
    case ColourDepth::TwoHundredFiftySix:
      style.foreground = kAdapterPalette[static_cast<std::size_t>(foreground)];
      style.background = kAdapterPalette[static_cast<std::size_t>(background)];
      break;
    case ColourDepth::Sixteen:
      style.foreground = TerminalColour(foreground);
      style.background = TerminalColour(background);
      break;
    case ColourDepth::Eight:
      style.foreground = TerminalColour(foreground & 0x7);
      style.background = TerminalColour(background);
      style.bold = (foreground & 0x8) != 0;
      break;
    case ColourDepth::Mono: style = MonochromeStyle(foreground, background); break;
  }
  // Set after the switch because the monochrome case replaces the whole style.
  style.blink = (attribute & 0x80) != 0;
  return style;
}

}  // namespace vantrell
