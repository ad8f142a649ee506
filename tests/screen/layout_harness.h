#pragma once
// Checks of the screen art for the layout tests: the texts, colours and sizes
// that the code relies on when it writes into a library screen.
//
// Every check decodes the screen from the real library block, in colour and
// in mono, and returns a ::testing::AssertionResult whose message names the
// case, so a table of cases needs only one loop:
//
//   #include "screen/layout_harness.h"
//
//   namespace vantrell::layout {
//   constexpr TextAt kMainMenuTexts[] = {
//       {ScreenId::MainMenu, 9, 27, "Load or Create a file"},  // screen, row, column, UTF-8 text
//   };
//   constexpr AreaAt kMainMenuAreas[] = {
//       {ScreenId::MainMenu, 9, 25, 9, 27, 0},  // screen, row, column, height, width, index
//       {ScreenId::MainMenu, 2, 1, 1, 80, 5},
//   };
//   TEST(MainMenuLayout, Size) { EXPECT_TRUE(HasSize(ScreenId::MainMenu, 80, 25)); }
//   TEST(MainMenuLayout, Texts) { CheckTexts(kMainMenuTexts); }
//   TEST(MainMenuLayout, Areas) { CheckAreas(kMainMenuAreas); }
//   }  // namespace vantrell::layout
//
// Rows and columns are 1-based positions inside the image (for a screen drawn
// at 1, 1 they are screen positions too).
//
// TextAt: the text is UTF-8 and is converted with Utf8ToCp437; both decodes
// must hold exactly those characters from (row, column) rightwards.
//
// AreaAt: every cell of the rectangle must carry palette entry `index` of the
// screen's own palette (the one its directory entry names): the colour decode
// the colour attribute, the mono decode the mono attribute. Checking both
// tells every entry of the three palettes apart, even entries that share an
// attribute in one of the two modes.
//
// HasSize: the decoded width and height.
//
// RowUtf8 gives a row of a decoded image as UTF-8, for messages of your own.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screen/screen_image.h"
#include "screen/screen_library.h"
#include "system/cp437.h"

namespace vantrell::layout {

struct TextAt {
  ScreenId screen;
  int row;
  int column;
  std::string_view text;  // UTF-8
};

struct AreaAt {
  ScreenId screen;
  int row;
  int column;
  int height;
  int width;
  int index;  // palette entry
};

struct DecodedScreen {
  ScreenImage colour;
  ScreenImage mono;
};

inline bool IsScreenNumber(ScreenId screen) {
  return static_cast<int>(screen) >= 1 && static_cast<int>(screen) <= kScreenCount;
}

inline DecodedScreen DecodeBoth(ScreenId screen) {
  DecodedScreen decoded;
  DecodeScreen(screen, true, decoded.colour);
  DecodeScreen(screen, false, decoded.mono);
  return decoded;
}

inline std::string RowUtf8(const ScreenImage& image, int row) {
  std::string bytes;
  if (row < 1 || row > image.height) return bytes;
  for (int column = 1; column <= image.width; ++column) bytes += static_cast<char>(image.At(row, column).ch);
  return Cp437ToUtf8(bytes);
}

inline std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

inline ::testing::AssertionResult HasSize(ScreenId screen, int width, int height) {
  if (!IsScreenNumber(screen))
    return ::testing::AssertionFailure() << "no screen " << static_cast<int>(screen);
  const DecodedScreen decoded = DecodeBoth(screen);
  if (decoded.colour.width != width || decoded.colour.height != height) {
    return ::testing::AssertionFailure()
           << "screen " << static_cast<int>(screen) << ": expected " << width << "x" << height << ", decoded "
           << int{decoded.colour.width} << "x" << int{decoded.colour.height};
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult HasText(const TextAt& text) {
  auto where = [&] {
    return "screen " + std::to_string(static_cast<int>(text.screen)) + " row " + std::to_string(text.row) +
           " column " + std::to_string(text.column) + " \"" + std::string(text.text) + "\"";
  };
  if (!IsScreenNumber(text.screen)) return ::testing::AssertionFailure() << where() << ": no such screen";
  const std::optional<std::string> bytes = Utf8ToCp437(text.text);
  if (!bytes) return ::testing::AssertionFailure() << where() << ": not code page 437 text";
  const DecodedScreen decoded = DecodeBoth(text.screen);
  const int length = static_cast<int>(bytes->size());
  if (text.row < 1 || text.row > decoded.colour.height || text.column < 1 ||
      text.column + length - 1 > decoded.colour.width) {
    return ::testing::AssertionFailure() << where() << ": does not fit the " << int{decoded.colour.width}
                                         << "x" << int{decoded.colour.height} << " image";
  }
  for (const ScreenImage* image : {&decoded.colour, &decoded.mono}) {
    std::string found;
    for (int i = 0; i < length; ++i) found += static_cast<char>(image->At(text.row, text.column + i).ch);
    if (found != *bytes) {
      return ::testing::AssertionFailure() << where() << ": found \"" << Cp437ToUtf8(found) << "\" ("
                                           << (image == &decoded.colour ? "colour" : "mono")
                                           << "); the row reads \"" << RowUtf8(*image, text.row) << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult HasArea(const AreaAt& area) {
  auto where = [&] {
    return "screen " + std::to_string(static_cast<int>(area.screen)) + " area at row " +
           std::to_string(area.row) + " column " + std::to_string(area.column) + " size " +
           std::to_string(area.height) + "x" + std::to_string(area.width) + " index " +
           std::to_string(area.index);
  };
  if (!IsScreenNumber(area.screen)) return ::testing::AssertionFailure() << where() << ": no such screen";
  const std::size_t paletteOffset = ScreenPaletteOffset(ScreenLibraryBlock(), static_cast<int>(area.screen));
  PaletteEntries colourEntries{};
  PaletteEntries monoEntries{};
  int count = 0;
  ReadPalette(paletteOffset, true, colourEntries, count);
  ReadPalette(paletteOffset, false, monoEntries, count);
  if (area.index < 0 || area.index >= count) {
    return ::testing::AssertionFailure() << where() << ": the palette has " << count << " entries";
  }
  const DecodedScreen decoded = DecodeBoth(area.screen);
  if (area.height < 1 || area.width < 1 || area.row < 1 || area.column < 1 ||
      area.row + area.height - 1 > decoded.colour.height ||
      area.column + area.width - 1 > decoded.colour.width) {
    return ::testing::AssertionFailure() << where() << ": does not fit the " << int{decoded.colour.width}
                                         << "x" << int{decoded.colour.height} << " image";
  }
  // Names the entry a cell actually carries, when some entry matches both attributes.
  auto entryOf = [&](int row, int column) -> std::string {
    const std::uint8_t c = decoded.colour.At(row, column).attr;
    const std::uint8_t m = decoded.mono.At(row, column).attr;
    for (int i = 0; i < count; ++i) {
      if (colourEntries[static_cast<std::size_t>(i)] == c && monoEntries[static_cast<std::size_t>(i)] == m) {
        return "index " + std::to_string(i);
      }
    }
    return "colour " + Hex(c) + " mono " + Hex(m) + ", no entry";
  };
  const std::uint8_t wantColour = colourEntries[static_cast<std::size_t>(area.index)];
  const std::uint8_t wantMono = monoEntries[static_cast<std::size_t>(area.index)];
  for (int row = area.row; row < area.row + area.height; ++row) {
    for (int column = area.column; column < area.column + area.width; ++column) {
      if (decoded.colour.At(row, column).attr != wantColour ||
          decoded.mono.At(row, column).attr != wantMono) {
        return ::testing::AssertionFailure()
               << where() << ": cell at row " << row << " column " << column << " has "
               << entryOf(row, column) << "; the row reads \"" << RowUtf8(decoded.colour, row) << "\"";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

inline void CheckTexts(std::span<const TextAt> texts) {
  for (const TextAt& text : texts) EXPECT_TRUE(HasText(text));
}

inline void CheckAreas(std::span<const AreaAt> areas) {
  for (const AreaAt& area : areas) EXPECT_TRUE(HasArea(area));
}

}  // namespace vantrell::layout
