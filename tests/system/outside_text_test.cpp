/*
 * Pins how text from outside is shown in a message: control characters and bytes that are not
 * valid UTF-8 become \xHH escapes, and at most forty characters appear, with "..." marking a cut.
 * OutsideText keeps the start of its input and OutsidePath the end, while OutsideCp437Text
 * converts to UTF-8 before the limit is applied. The expected strings are exact, so a change to
 * the escapes or the limit shows up here.
 */
#include "system/outside_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

TEST(OutsideText, ShowsNoControlCharacterAndAtMostFortyCharacters) {
  const std::string forty(40, 'a');
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // Some literals are split because a hex escape takes in every hex digit that follows: "\x9b2J"
  // would read the 2 as part of the number. The NUL case passes its length, 7, since a plain
  // literal would end at the NUL.
  const std::vector<Case> cases = {
      {"plain text", "12.5x", "12.5x"},
      {"empty", "", ""},
      {"accented letters stay", "caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
      {"a title and a clear", "\x1b]0;PWNED\x07\x1b[2J5", "\\x1B]0;PWNED\\x07\\x1B[2J5"},
      {"NUL, tab, CR, LF", std::string("a\0b\tc\r\n", 7), "a\\x00b\\x09c\\x0D\\x0A"},
      {"DEL", "a\x7f", "a\\x7F"},
      {"C1 codes (CSI, NEL) as UTF-8",
       "\xc2\x9b"
       "2J\xc2\x85",
       "\\x9B2J\\x85"},
      {"a lone C1 byte",
       "\x9b"
       "2J",
       "\\x9B2J"},
      {"a cut UTF-8 character", "ab\xc3", "ab\\xC3"},
      {"an overlong encoding", "\xc0\xaf", "\\xC0\\xAF"},
      {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"not UTF-8 at all", "\xff\xfe", "\\xFF\\xFE"},
      {"forty characters are shown whole", forty, forty},
      {"a longer field is cut", forty + "b", forty + "..."},
      {"an escape counts as one character", std::string(39, 'a') + "\x1b" + "cd",
       std::string(39, 'a') + "\\x1B..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutsideText(c.text), c.shown) << c.name;
  }
  // 41 letters take 82 bytes; the forty shown take 80, so a limit counted in bytes would cut after
  // twenty.
  std::string accents;
  for (int i = 0; i < 41; ++i) accents += "\xc3\xa9";
  EXPECT_EQ(OutsideText(accents), accents.substr(0, 80) + "...") << "a letter of two bytes counts as one";
  // A field of many megabytes gives a message of a line.
  EXPECT_EQ(OutsideText(std::string(60'000'000, '\x1b')).size(), 40 * 4 + 3);
}

TEST(OutsideText, APathKeepsItsEnd) {
  const std::string tail = "/" + std::string(30, 'd') + "/CAR.VTL";  // 39 characters
  EXPECT_EQ(OutsidePath("/home/me/CAR.VTL"), "/home/me/CAR.VTL");
  EXPECT_EQ(OutsidePath("x" + tail), "x" + tail) << "forty characters are shown whole";
  // Only the last forty characters stay: the 39 of tail and the y before them.
  EXPECT_EQ(OutsidePath("/very/long/prefix/xy" + tail), "...y" + tail);
  EXPECT_EQ(OutsidePath("/tmp/\x1b[2J/\xff.csv"), "/tmp/\\x1B[2J/\\xFF.csv");
  // The limit counts characters before they are escaped, so forty of the fifty remain and each
  // takes four places.
  EXPECT_EQ(
      OutsidePath(std::string(50, '\x07')), "..." + [] {
        std::string escapes;
        for (int i = 0; i < 40; ++i) escapes += "\\x07";
        return escapes;
      }());
}

TEST(OutsideText, TextInCodePage437IsConvertedFirst) {
  EXPECT_EQ(OutsideCp437Text("Caf\x82 cr\x8a"
                             "me"),
            "Caf\xc3\xa9 cr\xc3\xa8me");
  // The code page's control bytes are glyphs, shown as the screen shows them.
  EXPECT_EQ(OutsideCp437Text("\x1b\x7f"), "\xe2\x86\x90\xe2\x8c\x82");
  // 45 code page bytes become 45 letters of two bytes each; forty are kept and three dots added,
  // 83 bytes in all.
  EXPECT_EQ(OutsideCp437Text(std::string(45, '\x82')).size(), 40 * 2 + 3);
}

}  // namespace
}  // namespace vantrell
