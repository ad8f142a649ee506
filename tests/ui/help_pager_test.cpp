#include "ui/help_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/scripted_terminal.h"
#include "ui/patterned_screen_harness.h"

namespace vantrell {
namespace {

// The menus' help page, 42 x 20: centred it stands at row 3, column 19.
constexpr int kCursorRow = 7;
constexpr int kCursorColumn = 33;

const std::string kOnePageHint =
    std::string(" Page  1 of  1.  ") + std::string(40, ' ') + "  Press ESC to return. ";

std::string PagingHint(int page, int count) {
  return " Page  " + std::to_string(page) + " of  " + std::to_string(count) +
         ".  Press PgUp or PgDn to change help pages.  Press ESC to return. ";
}

std::string RowText(const Screen& screen, int row) {
  std::string text;
  for (int c = 1; c <= Screen::kColumns; ++c) text += static_cast<char>(screen.At(row, c).ch);
  return text;
}

class HelpPagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    terminal.keepFrames = true;
    DecodeScreen(ScreenId::HelpMenus, true, menuHelp);
    ASSERT_EQ(menuHelp.width, 42) << "screen 21's art";
    ASSERT_EQ(menuHelp.height, 20) << "screen 21's art";
    UseColours(true);
  }

  void UseColours(bool colour) {
    console.colourMode = colour;
    ApplyColourScheme(colour, console.scheme);
    FillWithPattern(console.screen);
    PlaceCursor(console.screen, kCursorRow, kCursorColumn);
    before = console.screen;
  }

  void Press(std::initializer_list<ScanCode> scans) {
    for (auto s : scans) terminal.PressScan(s);
  }

  // What a page shows: the calling screen with the page drawn over it, its
  // shadow where given (rows, then the row below), and the hint line.
  Screen Showing(const Screen& under, int top, int left, bool shadow, const std::string& hint) const {
    Screen screen = under;
    ScreenImage page;
    DecodeScreen(ScreenId::HelpMenus, console.colourMode, page);
    DrawImage(screen, top, left, page);
    if (shadow) {
      SetAttr(screen, top + 1, left + 42, 20, 2, console.scheme.attrShadow);
      SetAttr(screen, top + 20, left + 2, 1, 42, console.scheme.attrShadow);
    }
    ScreenImage hintLine;
    DecodeScreen(ScreenId::HelpHint, console.colourMode, hintLine);
    DrawImage(screen, 25, 1, hintLine);
    WriteText(screen, 25, 1, hint);
    PlaceCursor(screen, 25, 80);
    return screen;
  }

  ScriptedTerminal terminal;
  Console console{terminal};
  ScreenImage menuHelp;
  Screen before;
};

// The menus' page, checked cell by cell: the page, its shadow over the
// caller's characters, the one-page hint line keeping its colours, and
// nothing else touched. The paging keys change nothing on one page.
TEST_F(HelpPagerTest, OnePageIsCentredWithItsShadowAndComesOffCleanly) {
  Press({ScanCode::PgDn, ScanCode::PgUp, ScanCode::Home, ScanCode::End, ScanCode::Esc});
  ShowHelpPage(console, 0, 0, 1, ScreenId::HelpMenus);

  ASSERT_EQ(terminal.frames.size(), 5u);
  const Screen& frame = terminal.frames.front();
  ScreenImage hint;
  DecodeScreen(ScreenId::HelpHint, true, hint);
  const std::uint8_t shadow = console.scheme.attrShadow;
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const std::string where = "row " + std::to_string(row) + " column " + std::to_string(column);
      const Cell& got = frame.At(row, column);
      const bool onPage = row >= 3 && row <= 22 && column >= 19 && column <= 60;
      const bool inShadow = (row >= 4 && row <= 23 && (column == 61 || column == 62)) ||
                            (row == 23 && column >= 21 && column <= 62);
      if (onPage) {
        ASSERT_EQ(got, menuHelp.At(row - 2, column - 18)) << where;
      } else if (inShadow) {
        ASSERT_EQ(got, (Cell{before.At(row, column).ch, shadow})) << where;
      } else {
        ASSERT_EQ(got, before.At(row, column)) << where;
      }
    }
  }
  EXPECT_EQ(RowText(frame, 25), kOnePageHint);
  for (int column = 1; column <= Screen::kColumns; ++column) {
    EXPECT_EQ(frame.At(25, column).attr, hint.At(1, column).attr) << "hint colour, column " << column;
  }
  EXPECT_EQ(frame.cursorRow, 25);
  EXPECT_EQ(frame.cursorColumn, 80);
  for (std::size_t k = 1; k < terminal.frames.size(); ++k) {
    EXPECT_EQ(FirstDifference(terminal.frames[k], frame), "") << "after paging key " << k;
  }
  EXPECT_EQ(FirstDifference(console.screen, before), "") << "after Esc";
  EXPECT_EQ(terminal.bells, 0);
}

struct PlacedPage {
  HelpPage page;
  int top;
  int left;
  const char* uncovered;  // which edge of the previous page this one leaves bare
};

// Pages at different places: each page change puts back what the previous
// page covered unless the new page hides all of it, so no earlier page or
// shadow shows through. Every edge is tried on its own. Paging past either
// end is ignored.
TEST_F(HelpPagerTest, PagingPutsBackWhatThePreviousPageUncovers) {
  const std::vector<PlacedPage> placed = {
      {{ScreenId::HelpMenus, 2, 5, 0}, 2, 5, "first page"},
      {{ScreenId::HelpMenus, 0, 0, 1}, 3, 19, "top and left"},
      {{ScreenId::HelpMenus, 3, 19, 0}, 3, 19, "the shadow's bottom and right"},
      {{ScreenId::HelpMenus, 4, 19, 0}, 4, 19, "top only"},
      {{ScreenId::HelpMenus, 0, 0, 1}, 3, 19, "bottom only"},
      {{ScreenId::HelpMenus, 3, 19, 0}, 3, 19, "the shadow again"},
      {{ScreenId::HelpMenus, 3, 20, 0}, 3, 20, "left only"},
      {{ScreenId::HelpMenus, 0, 0, 1}, 3, 19, "right only"},
  };
  std::vector<HelpPage> pages;
  for (const PlacedPage& p : placed) pages.push_back(p.page);
  const int count = static_cast<int>(pages.size());
  auto expectedFor = [&](int number) {
    const PlacedPage& p = placed[static_cast<std::size_t>(number - 1)];
    return Showing(before, p.top, p.left, p.page.shadow != 0, PagingHint(number, count));
  };

  terminal.PressScan(ScanCode::PgUp);
  for (int k = 1; k < count; ++k) terminal.PressScan(ScanCode::PgDn);
  Press({ScanCode::PgDn, ScanCode::Home, ScanCode::End, ScanCode::Esc});
  ShowHelp(console, pages);

  ASSERT_EQ(terminal.frames.size(), static_cast<std::size_t>(count + 4));
  EXPECT_EQ(FirstDifference(terminal.frames[0], expectedFor(1)), "") << "entry";
  EXPECT_EQ(FirstDifference(terminal.frames[1], expectedFor(1)), "") << "PgUp on the first page";
  for (int number = 2; number <= count; ++number) {
    EXPECT_EQ(FirstDifference(terminal.frames[static_cast<std::size_t>(number)], expectedFor(number)), "")
        << "PgDn to page " << number << ": " << placed[static_cast<std::size_t>(number - 1)].uncovered;
  }
  EXPECT_EQ(FirstDifference(terminal.frames[static_cast<std::size_t>(count + 1)], expectedFor(count)), "")
      << "PgDn on the last page";
  EXPECT_EQ(FirstDifference(terminal.frames[static_cast<std::size_t>(count + 2)], expectedFor(1)), "")
      << "Home";
  EXPECT_EQ(FirstDifference(terminal.frames[static_cast<std::size_t>(count + 3)], expectedFor(count)), "")
      << "End";
  EXPECT_EQ(FirstDifference(console.screen, before), "") << "after Esc";
}

// Without colours a shadow would not show: such a page stands on cleared
// rows 2..24, while an overlay page is drawn over the caller's screen.
TEST_F(HelpPagerTest, MonoShowsShadowPagesOnBlankRows) {
  UseColours(false);
  const std::vector<HelpPage> pages = {{ScreenId::HelpMenus, 0, 0, 1}, {ScreenId::HelpMenus, 2, 5, 0}};
  Press({ScanCode::PgDn, ScanCode::PgUp, ScanCode::Esc});
  ShowHelp(console, pages);

  Screen cleared = before;
  FillRect(cleared, 2, 1, 23, 80, 0x07, ' ');
  const Screen floating = Showing(cleared, 3, 19, false, PagingHint(1, 2));
  const Screen overlay = Showing(before, 2, 5, false, PagingHint(2, 2));
  ASSERT_EQ(terminal.frames.size(), 3u);
  EXPECT_EQ(FirstDifference(terminal.frames[0], floating), "") << "page with shadow flag";
  EXPECT_EQ(FirstDifference(terminal.frames[1], overlay), "") << "overlay page";
  EXPECT_EQ(FirstDifference(terminal.frames[2], floating), "") << "back to the first page";
  EXPECT_EQ(FirstDifference(console.screen, before), "") << "after Esc";
}

}  // namespace
}  // namespace vantrell
