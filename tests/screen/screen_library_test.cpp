/*
 * Checks how packed text screens and their palettes are decoded, first on small blocks assembled
 * byte by byte and then on the built-in library. A block starts with a screen count and a
 * directory of four bytes per screen; each directory entry leads to an image and to the palette
 * that image uses. An image holds its width, its height, its attribute runs and then its character
 * runs. TestBlock writes that layout, DecodeScreen or ReadPalette reads it back, and Characters
 * and Indices turn the decoded cells into values that are easy to compare. The tests on built-in
 * data use the overloads that take no block.
 */
#include "screen/screen_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "screen/drawing.h"

namespace vantrell {
namespace {

// Builds a block in the library's format by hand, so that the decoder can be
// tried on runs the real art may never contain.
class TestBlock {
 public:
  // Reserves the count byte and a zeroed directory, which AddImage fills in later. With one screen
  // that is 5 bytes, so the first palette lands at offset 5.
  explicit TestBlock(int screens) : bytes_(1 + 4 * static_cast<std::size_t>(screens), 0) {
    bytes_[0] = static_cast<std::uint8_t>(screens);
  }

  // Returns the offset that AddImage and ReadPalette need, so the palette has to be added before
  // any image that refers to it. The count byte comes from mono alone, so both lists must have the
  // same length: the colour half is found by skipping that many mono bytes.
  std::size_t AddPalette(const std::vector<std::uint8_t>& mono, const std::vector<std::uint8_t>& colour) {
    const std::size_t offset = bytes_.size();
    bytes_.push_back(static_cast<std::uint8_t>(mono.size()));
    bytes_.insert(bytes_.end(), mono.begin(), mono.end());
    bytes_.insert(bytes_.end(), colour.begin(), colour.end());
    return offset;
  }

  // Screen n's image at the end of the block, with its runs as raw bytes.
  void AddImage(int n, std::size_t palette, int width, int height, const std::vector<std::uint8_t>& runs) {
    const std::size_t offset = bytes_.size();
    // Screens are numbered from 1, so screen 1 has its entry at byte 1 and screen 2 at byte 5. A
    // number above the count given to the constructor would overwrite palette or image bytes.
    const std::size_t entry = 1 + 4 * static_cast<std::size_t>(n - 1);
    bytes_[entry] = static_cast<std::uint8_t>(offset & 0xFF);
    // Offsets are stored low byte first in 16 bits, so a test block must stay below 65,536 bytes.
    bytes_[entry + 1] = static_cast<std::uint8_t>(offset >> 8);
    bytes_[entry + 2] = static_cast<std::uint8_t>(palette & 0xFF);
    bytes_[entry + 3] = static_cast<std::uint8_t>(palette >> 8);
    bytes_.push_back(static_cast<std::uint8_t>(width));
    bytes_.push_back(static_cast<std::uint8_t>(height));
    bytes_.insert(bytes_.end(), runs.begin(), runs.end());
  }

  // Writable, so that a test can cut bytes off a finished block.
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  // Grows only at its end while palettes and images are added, so offsets already handed out or
  // stored in the directory stay right.
  std::vector<std::uint8_t> bytes_;
};

// An attribute run: low 8 bits of the length, the index, the high 4 bits.
void AttrRun(std::vector<std::uint8_t>& runs, int length, int index) {
  runs.push_back(static_cast<std::uint8_t>(length & 0xFF));
  // The index must be below 16 and the length below 4,096, since they share this byte as two
  // halves. Length 2000 is 0x7D0, so with index 2 the run becomes 0xD0, 0x72.
  runs.push_back(static_cast<std::uint8_t>(((length >> 8) << 4) | index));
}

// No value repeats within either list, so that Indices can lead each attribute back to exactly one
// palette entry.
const std::vector<std::uint8_t> kMono = {0x70, 0x07, 0x0F};
const std::vector<std::uint8_t> kColour = {0x1F, 0x4E, 0x30};

// Reads the first width * height cells as one packed sequence: rows follow each other at the
// image's own width, not at a fixed 80. A character 0 is kept, because the string carries its
// length.
std::string Characters(const ScreenImage& image) {
  std::string out;
  for (int i = 0; i < image.width * image.height; ++i)
    out += static_cast<char>(image.cells[static_cast<std::size_t>(i)].ch);
  return out;
}

// Undoes the palette lookup, so that one list of expected indices serves both mono and colour. An
// attribute missing from the palette gives -1, which matches no expected index; if a value were
// repeated, the last entry would win.
std::vector<int> Indices(const ScreenImage& image, const std::vector<std::uint8_t>& palette) {
  std::vector<int> out;
  for (int i = 0; i < image.width * image.height; ++i) {
    const std::uint8_t attr = image.cells[static_cast<std::size_t>(i)].attr;
    int index = -1;
    for (std::size_t k = 0; k < palette.size(); ++k) {
      if (palette[k] == attr) index = static_cast<int>(k);
    }
    out.push_back(index);
  }
  return out;
}

// Attribute runs and character runs each cover the whole image and ignore row ends. In the 4 by 3
// case the first attribute run of 6 fills row one and half of row two. In character runs a 0
// introduces a count and a character, and any other byte stands for itself: 'a', 0, 7, 'b' gives
// one a and seven b. A count is one byte, so 2,000 cells take seven runs of 255 and one of 215.
TEST(DecodeScreen, RunsCoverCellsRowMajorAcrossRowEnds) {
  struct Case {
    const char* name;
    int width;
    int height;
    std::vector<std::pair<int, int>> attrRuns;  // length, index
    std::vector<std::uint8_t> charRuns;
    std::string characters;  // all cells, row-major
    std::vector<int> indices;
  };
  auto repeat = [](int n, int value) { return std::vector<int>(static_cast<std::size_t>(n), value); };
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // clang-format off
  const Case cases[] = {
      {"one row of 80 cells", 80, 1, {{50, 1}, {30, 2}}, {0, 80, '-'}, std::string(80, '-'),
       join(repeat(50, 1), repeat(30, 2))},
      {"runs cross row ends", 4, 3, {{6, 1}, {6, 0}}, {'a', 0, 7, 'b', 'c', 0, 3, 'd'}, "abbbbbbbcddd",
       join(repeat(6, 1), repeat(6, 0))},
      {"one run over the whole screen uses the high length bits", 80, 25, {{2000, 2}},
       {0, 255, 'x', 0, 255, 'x', 0, 255, 'x', 0, 255, 'x', 0, 255, 'x', 0, 255, 'x', 0, 255, 'x', 0, 215, 'y'},
       std::string(1785, 'x') + std::string(215, 'y'), repeat(2000, 2)},
      {"character 0 only as a run", 3, 1, {{1, 0}, {1, 1}, {1, 2}}, {'p', 0, 1, 0, 'q'}, std::string("p\0q", 3),
       {0, 1, 2}},
  };
  // clang-format on
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TestBlock block(1);
    const std::size_t palette = block.AddPalette(kMono, kColour);
    std::vector<std::uint8_t> runs;
    // All attribute runs come before the first character run; the decoder knows where the
    // characters begin only by counting attribute cells up to width * height.
    for (const auto& [length, index] : test.attrRuns) AttrRun(runs, length, index);
    runs.insert(runs.end(), test.charRuns.begin(), test.charRuns.end());
    block.AddImage(1, palette, test.width, test.height, runs);

    ScreenImage colour;
    ScreenImage mono;
    // Both decodes read the same runs and differ only in the palette half, so characters and
    // indices must agree.
    DecodeScreen(block.bytes(), 1, true, colour);
    DecodeScreen(block.bytes(), 1, false, mono);
    EXPECT_EQ(colour.width, test.width);
    EXPECT_EQ(colour.height, test.height);
    EXPECT_EQ(Characters(colour), test.characters);
    EXPECT_EQ(Characters(mono), test.characters);
    EXPECT_EQ(Indices(colour, kColour), test.indices);
    EXPECT_EQ(Indices(mono, kMono), test.indices);
  }
}

TEST(DecodeScreen, FindsEachScreenThroughTheDirectory) {
  TestBlock block(2);
  const std::size_t first = block.AddPalette({0x07}, {0x1F});
  const std::size_t second = block.AddPalette({0x70}, {0x4E});
  // Stored out of order: the directory, not the position, decides.
  block.AddImage(2, second, 2, 1, {2, 0, 'B', 'b'});
  block.AddImage(1, first, 1, 1, {1, 0, 'A'});
  ScreenImage image;
  DecodeScreen(block.bytes(), 2, true, image);
  EXPECT_EQ(Characters(image), "Bb");
  EXPECT_EQ(image.cells[0].attr, 0x4E);
  // Decodes into the image that still holds screen 2. The size must be replaced as well, or
  // Characters would return two cells instead of "A".
  DecodeScreen(block.bytes(), 1, false, image);
  EXPECT_EQ(Characters(image), "A");
  EXPECT_EQ(image.cells[0].attr, 0x07);
  EXPECT_EQ(ScreenPaletteOffset(block.bytes(), 2), second);
}

// A damaged block is refused, and no cell past the image's own is touched.
TEST(DecodeScreen, RefusesADamagedBlockWithoutWritingPastTheImage) {
  struct Case {
    const char* name;
    int screen;
    int width;
    int height;
    std::vector<std::uint8_t> runs;
    // Cutting 4 of the 5 run bytes leaves half an attribute run; cutting 2 of 6 leaves two of the
    // four characters.
    int truncateBy;  // bytes cut off the end of the block
  };
  const Case cases[] = {
      {"attribute run past the last cell", 1, 4, 1, {5, 0x00, 0, 4, 'a'}, 0},
      {"attribute run of length 0", 1, 4, 1, {0, 0x00, 4, 0x00, 0, 4, 'a'}, 0},
      {"palette index beyond the palette", 1, 4, 1, {4, 0x03, 0, 4, 'a'}, 0},
      {"character run past the last cell", 1, 4, 1, {4, 0x00, 'a', 0, 9, 'b'}, 0},
      {"character run of length 0", 1, 4, 1, {4, 0x00, 0, 0, 'b', 0, 4, 'a'}, 0},
      {"block cut short in the characters", 1, 4, 1, {4, 0x00, 'a', 'b', 'c', 'd'}, 2},
      {"block cut short in the attributes", 1, 4, 1, {4, 0x00, 0, 4, 'a'}, 4},
      {"width 0", 1, 0, 1, {}, 0},
      {"wider than the screen", 1, 81, 1, {81, 0x00, 0, 81, 'a'}, 0},
      {"taller than the screen", 1, 1, 26, {26, 0x00, 0, 26, 'a'}, 0},
      {"screen 0", 0, 4, 1, {4, 0x00, 0, 4, 'a'}, 0},
      {"screen beyond the directory", 2, 4, 1, {4, 0x00, 0, 4, 'a'}, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TestBlock block(1);
    const std::size_t palette = block.AddPalette(kMono, kColour);
    block.AddImage(1, palette, test.width, test.height, test.runs);
    block.bytes().resize(block.bytes().size() - static_cast<std::size_t>(test.truncateBy));
    ScreenImage image;
    // No case's runs or palette produce this cell, so any change to it shows up as a write.
    const Cell sentinel{'S', 0x5A};
    image.cells.fill(sentinel);
    EXPECT_THROW(DecodeScreen(block.bytes(), test.screen, true, image), std::logic_error);
    // Cells inside the image may already be written when the error is thrown, so the check starts
    // after them. The size is capped at 80 by 25: for width 81 it starts at cell 80, and for width
    // 0 at cell 0.
    const int cells = std::min(test.width, 80) * std::min(test.height, 25);
    for (std::size_t i = static_cast<std::size_t>(cells); i < image.cells.size(); ++i) {
      ASSERT_EQ(image.cells[i], sentinel) << "cell " << i;
    }
  }
}

TEST(ReadPalette, FillsUnusedEntriesWithSeven) {
  TestBlock block(0);
  const std::size_t offset = block.AddPalette({1, 2, 3, 4, 5, 6, 0x70}, {11, 12, 13, 14, 15, 16, 0x4E});
  for (const bool colour : {false, true}) {
    SCOPED_TRACE(colour ? "colour" : "mono");
    PaletteEntries entries{};
    // A filler other than 0x07, so that the sevens found below must have been written by
    // ReadPalette.
    entries.fill(0xEE);
    int count = 0;
    ReadPalette(block.bytes(), offset, colour, entries, count);
    EXPECT_EQ(count, 7);
    // The mono entries run from 1 to 6 and the colour entries from 11 to 16, so reading the wrong
    // half fails at the first entry.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(entries[static_cast<std::size_t>(i)], (colour ? 11 : 1) + i);
    EXPECT_EQ(entries[6], colour ? 0x4E : 0x70);
    for (std::size_t i = 7; i < 16; ++i) EXPECT_EQ(entries[i], 0x07) << "entry " << i;
  }
}

// An attribute run has four bits for the index, so entries past the sixteenth could never be
// reached.
TEST(ReadPalette, RefusesMoreThanSixteenEntriesOrAShortBlock) {
  TestBlock tooMany(0);
  const std::size_t big =
      tooMany.AddPalette(std::vector<std::uint8_t>(17, 1), std::vector<std::uint8_t>(17, 2));
  PaletteEntries entries{};
  int count = 0;
  EXPECT_THROW(ReadPalette(tooMany.bytes(), big, true, entries, count), std::logic_error);
  TestBlock cut(0);
  const std::size_t offset = cut.AddPalette({1, 2, 3}, {4, 5, 6});
  // Removes the last colour byte: the count of 3 still promises six entry bytes, but five remain.
  cut.bytes().pop_back();
  EXPECT_THROW(ReadPalette(cut.bytes(), offset, true, entries, count), std::logic_error);
}

// The palettes of the real library, as the art and the colour scheme rely on them.
TEST(LibraryPalettes, HoldTheirEntries) {
  struct Case {
    const char* name;
    std::size_t offset;
    std::vector<std::uint8_t> mono;
    std::vector<std::uint8_t> colour;
  };
  // clang-format off
  const Case cases[] = {
      {"common", kCommonPaletteOffset,
       {0x70, 0x70, 0x70, 0x70, 0x07, 0x00, 0x00, 0x70, 0x0F, 0x07, 0x0F, 0x70},
       {0x1F, 0x1E, 0x4F, 0x4E, 0x1F, 0x07, 0x08, 0x0E, 0x30, 0x30, 0x3E, 0x30}},
      {"file screen", kFileScreenPaletteOffset,
       {0x70, 0x07, 0x07, 0x70, 0x70, 0x00, 0x00},
       {0x1E, 0x02, 0x1F, 0x4F, 0x4E, 0x07, 0x08}},
      {"title", kTitlePaletteOffset,
       {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70},
       {0x03, 0x1F, 0x9E, 0x4F, 0x4E, 0x08, 0x4E}},
  };
  // clang-format on
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (const bool colour : {false, true}) {
      PaletteEntries entries{};
      int count = 0;
      ReadPalette(test.offset, colour, entries, count);
      const std::vector<std::uint8_t>& want = colour ? test.colour : test.mono;
      // Stops here on a wrong count, because the range compared next is built from it.
      ASSERT_EQ(count, static_cast<int>(want.size()));
      EXPECT_EQ(std::vector<std::uint8_t>(entries.begin(), entries.begin() + count), want)
          << (colour ? "colour" : "mono");
      for (std::size_t i = want.size(); i < entries.size(); ++i) EXPECT_EQ(entries[i], 0x07) << "entry " << i;
    }
  }
}

TEST(LibraryBlock, HasThirtyFourScreensOnTheirPalettes) {
  const std::span<const std::uint8_t> block = ScreenLibraryBlock();
  ASSERT_GE(block.size(), 192u);
  EXPECT_EQ(block[0], kScreenCount);
  for (int n = 1; n <= kScreenCount; ++n) {
    // Screens 1 and 2 have palettes of their own; every later screen shares the common one.
    const std::size_t expected = n == 1   ? kTitlePaletteOffset
                                 : n == 2 ? kFileScreenPaletteOffset
                                          : kCommonPaletteOffset;
    EXPECT_EQ(ScreenPaletteOffset(block, n), expected) << "screen " << n;
  }
}

TEST(LibraryScreens, MonoAndColourHaveTheSameCharacters) {
  for (int n = 1; n <= kScreenCount; ++n) {
    ScreenImage colour;
    ScreenImage mono;
    DecodeScreen(static_cast<ScreenId>(n), true, colour);
    DecodeScreen(static_cast<ScreenId>(n), false, mono);
    EXPECT_EQ(colour.width, mono.width) << "screen " << n;
    EXPECT_EQ(colour.height, mono.height) << "screen " << n;
    EXPECT_EQ(Characters(colour), Characters(mono)) << "screen " << n;
  }
}

TEST(LibraryScreens, OneRowHintLinesAreEightyCells) {
  for (const ScreenId id : {ScreenId::RangeHint, ScreenId::FillHint, ScreenId::HelpHint}) {
    ScreenImage image;
    DecodeScreen(id, true, image);
    EXPECT_EQ(image.width, 80) << "screen " << static_cast<int>(id);
    EXPECT_EQ(image.height, 1) << "screen " << static_cast<int>(id);
  }
}

TEST(LibraryScreens, MainMenuBodyAndDesktopColours) {
  struct Case {
    const char* name;
    bool colour;
    std::uint8_t body;
    std::uint8_t desktop;
  };
  // The pairs 0x1F with 0x70 and 0x07 with 0x00 are entries 0 and 5 of the common palette checked
  // above.
  const Case cases[] = {{"colour", true, 0x1F, 0x07}, {"mono", false, 0x70, 0x00}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ScreenImage image;
    DecodeScreen(ScreenId::MainMenu, test.colour, image);
    // The size is asserted first because the loops below address fixed cells. At counts rows and
    // columns from 1, so column 80 is the last one.
    ASSERT_EQ(image.width, 80);
    ASSERT_EQ(image.height, 25);
    // The nine item lines of the menu body.
    for (int row = 9; row <= 17; ++row) {
      for (int column = 25; column <= 51; ++column) {
        ASSERT_EQ(image.At(row, column).attr, test.body) << "row " << row << " column " << column;
      }
    }
    // The corners of the desktop between the status row and the hint line;
    // elsewhere the pattern may lie in a box's shadow.
    for (const auto& [row, column] : {std::pair{2, 1}, {2, 80}, {24, 1}, {24, 80}}) {
      EXPECT_EQ(image.At(row, column).ch, kDesktopShade) << "row " << row << " column " << column;
      EXPECT_EQ(image.At(row, column).attr, test.desktop) << "row " << row << " column " << column;
    }
  }
}

}  // namespace
}  // namespace vantrell
