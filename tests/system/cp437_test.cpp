#include "system/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

struct GlyphCase {
  const char* name;
  std::uint8_t byte;
  char32_t glyph;
};

// Bytes whose glyph tells the PC's code page from its look-alikes: the
// control bytes' pictures, the house, the shades and frames the screens are
// drawn with, and the letters file names and descriptions use.
TEST(Cp437, BytesShowTheirPcGlyphs) {
  // clang-format off
  const std::vector<GlyphCase> cases = {
      {"0x00 is a blank", 0x00, U' '},      {"smiling face", 0x01, U'\u263A'},
      {"note for 13", 0x0D, U'\u266A'},     {"left arrow for 27", 0x1B, U'\u2190'},
      {"down triangle", 0x1F, U'\u25BC'},   {"blank", 0x20, U' '},
      {"tilde", 0x7E, U'~'},                {"house", 0x7F, U'\u2302'},
      {"C cedilla", 0x80, U'\u00C7'},       {"e acute", 0x82, U'\u00E9'},
      {"peseta", 0x9E, U'\u20A7'},          {"light shade", 0xB0, U'\u2591'},
      {"medium shade", 0xB1, U'\u2592'},    {"double top-left", 0xC9, U'\u2554'},
      {"double horizontal", 0xCD, U'\u2550'}, {"full block", 0xDB, U'\u2588'},
      {"sharp s", 0xE1, U'\u00DF'},         {"micro", 0xE6, U'\u00B5'},
      {"small square", 0xFE, U'\u25A0'},    {"no-break space", 0xFF, U'\u00A0'},
  };
  // clang-format on
  for (const GlyphCase& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << c.name;
}

// Whatever a cell holds, what reaches the terminal is a glyph, never a
// control character that would move the cursor or start a sequence.
TEST(Cp437, NoByteShowsAsAControlCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << "byte " << byte;
  }
}

// File names and descriptions go out as UTF-8 and come back as code page
// bytes; two bytes sharing a glyph would turn one name into another.
TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(b)), b) << "byte " << byte;
    all += static_cast<char>(b);
  }
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::optional<std::string> bytes;
};

TEST(Cp437, Utf8TextToCodePageBytes) {
  // clang-format off
  const std::vector<Utf8Case> cases = {
      {"plain ASCII", "CAR 1", std::string("CAR 1")},
      {"accented letters", "Citro\xC3\xABn", std::string("Citro\x89n")},
      {"Greek mu is taken for the micro sign", "\xCE\xBC", std::string("\xE6")},
      {"a character the code page lacks", "\xE2\x82\xAC", std::nullopt},
      {"a cut-off sequence", "ab\xC3", std::nullopt},
      {"a stray continuation byte", "\x80", std::nullopt},
      {"an overlong slash", "A\xC0\xAF" "B", std::nullopt},
      {"a three-byte overlong slash", "\xE0\x80\xAF", std::nullopt},
      {"an overlong e acute", "\xE0\x83\xA9", std::nullopt},
  };
  // clang-format on
  for (const Utf8Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.bytes) << c.name;
}

TEST(Cp437, TextToShowGetsAStandInForEachCharacterTheCodePageLacks) {
  // clang-format off
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {
      {"/home/ann/cars", "/home/ann/cars"},
      {"Dokumenty-\u0141\u00f3d\u017a", "Dokumenty-?\xa2" "d?"},
      {"\u20ac\u20ac", "??"},
      {"bad \xff byte", "bad ? byte"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437WithStandIns(c.utf8), c.cp437) << c.utf8;
}

}  // namespace
}  // namespace vantrell
