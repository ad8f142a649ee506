#include "ui/help_pager.h"

#include <algorithm>
#include <array>
#include <string>

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/keyboard.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kHintRow = 25;
// Rows the pages may use; row 25 belongs to the hint line.
constexpr int kPageRows = 24;
constexpr int kPageNumberColumn = 7;
constexpr int kPageCountColumn = 13;
// Where the hint line tells how to page; it goes when there is nothing to page.
constexpr int kPagingSentenceColumn = 18;
constexpr int kPagingSentenceWidth = 40;
constexpr std::uint8_t kClearedAttr = 0x07;

struct Rect {
  int row = 1;
  int column = 1;
  int height = 0;
  int width = 0;
};

// Two columns, right-aligned with a leading blank.
std::string TwoColumnNumber(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

int CentredTop(int height) { return height <= 23 ? (24 - height) / 2 + 1 : 1; }
// Centring over 78 columns keeps two columns free for the shadow.
int CentredLeft(int width) { return width <= 78 ? (78 - width) / 2 + 1 : 1; }

// The new page hides the old one completely only when its rectangle holds
// the old one's, shadow included; otherwise the old page would show through.
bool Uncovers(const Rect& next, const Rect& previous) {
  return next.row > previous.row || next.column > previous.column ||
         next.row + next.height < previous.row + previous.height ||
         next.column + next.width < previous.column + previous.width;
}

// What is remembered must come back from the saved rows 1..24, so it never
// reaches into the hint line or off the screen.
Rect ClipToPageRows(Rect rect) {
  rect.height = std::max(0, std::min(rect.height, kPageRows - rect.row + 1));
  rect.width = std::max(0, std::min(rect.width, Screen::kColumns - rect.column + 1));
  return rect;
}

void RestoreFromSaved(Console& console, const Rect& rect, const ScreenImage& saved) {
  RestoreRect(console.screen, rect.row, rect.column, rect.height, rect.width, saved);
}

class HelpPager {
 public:
  HelpPager(Console& console, std::span<const HelpPage> pages) : console_(console), pages_(pages) {}

  void Run() {
    Enter();
    ShowPage();
    for (;;) {
      const ScanCode pressed = GetKey(console_).scan;
      if (pressed == ScanCode::Esc) break;
      if (!TurnPage(pressed)) continue;
      first_ = false;
      ShowPage();
    }
    Leave();
  }

 private:
  int PageCount() const { return static_cast<int>(pages_.size()); }

  void Enter() {
    Screen& screen = console_.screen;
    SaveRect(screen, 1, 1, kPageRows, Screen::kColumns, savedRows_);
    DecodeScreen(console_, ScreenId::HelpHint, hintLine_);
    // The hint line's buffer now holds the caller's row 25.
    SwapImage(screen, kHintRow, 1, hintLine_);
    cursor_ = CursorOf(screen);
    PlaceCursor(screen, kHintRow, Screen::kColumns);
    screen.cursorVisible = false;  // a page is read, not typed into
    WriteText(screen, kHintRow, kPageCountColumn, TwoColumnNumber(PageCount()));
    if (PageCount() == 1) {
      FillRect(screen, kHintRow, kPagingSentenceColumn, 1, kPagingSentenceWidth, KEEP_ATTR, ' ');
    }
  }

  // Home and End show their page again even when it is already shown.
  bool TurnPage(ScanCode pressed) {
    switch (pressed) {
      case ScanCode::PgDn:
        if (page_ == PageCount()) return false;
        ++page_;
        return true;
      case ScanCode::PgUp:
        if (page_ == 1) return false;
        --page_;
        return true;
      case ScanCode::Home: page_ = 1; return true;
      case ScanCode::End: page_ = PageCount(); return true;
      default: return false;
    }
  }

  void ShowPage() {
    Screen& screen = console_.screen;
    const HelpPage& descriptor = pages_[page_ - 1];
    DecodeScreen(console_, descriptor.screen, pageImage_);
    const int w = pageImage_.width;
    const int h = pageImage_.height;
    Rect rect{descriptor.row != 0 ? descriptor.row : CentredTop(h),
              descriptor.column != 0 ? descriptor.column : CentredLeft(w), h, w};
    const bool shadow = descriptor.shadow != 0;

    if (console_.colourMode) {
      if (!first_ && Uncovers(rect, lastRect_)) RestoreFromSaved(console_, lastRect_, savedRows_);
    } else if (shadow) {
      // Without colours a shadow would not show, so the page stands alone.
      FillRect(screen, 2, 1, kPageRows - 1, Screen::kColumns, kClearedAttr, ' ');
    } else {
      RestoreFromSaved(console_, Rect{2, 1, kPageRows - 1, Screen::kColumns}, savedRows_);
    }

    DrawImage(screen, rect.row, rect.column, pageImage_);
    if (!descriptor.fillIn.empty()) {
      WriteText(screen, rect.row + descriptor.fillRow - 1, rect.column + descriptor.fillColumn - 1,
                descriptor.fillIn);
    }

    if (console_.colourMode && shadow) {
      const std::uint8_t attr = console_.scheme.attrShadow;
      const Rect right = ClipToPageRows(Rect{rect.row + 1, rect.column + w, h, 2});
      SetAttr(screen, right.row, right.column, right.height, right.width, attr);
      const Rect below = ClipToPageRows(Rect{rect.row + h, rect.column + 2, 1, w});
      SetAttr(screen, below.row, below.column, below.height, below.width, attr);
      rect.height += 1;
      rect.width += 2;
    }
    lastRect_ = ClipToPageRows(rect);
    WriteText(screen, kHintRow, kPageNumberColumn, TwoColumnNumber(page_));
  }

  void Leave() {
    Screen& screen = console_.screen;
    if (console_.colourMode) {
      RestoreFromSaved(console_, lastRect_, savedRows_);
    } else {
      RestoreFromSaved(console_, Rect{2, 1, kPageRows - 1, Screen::kColumns}, savedRows_);
    }
    DrawImage(screen, kHintRow, 1, hintLine_);
    RestoreCursor(screen, cursor_);
  }

  Console& console_;
  std::span<const HelpPage> pages_;
  ScreenImage savedRows_;
  ScreenImage hintLine_;
  ScreenImage pageImage_;
  CursorPosition cursor_;
  int page_ = 1;
  bool first_ = true;
  Rect lastRect_;
};

}  // namespace

void ShowHelp(Console& console, std::span<const HelpPage> pages) {
  if (pages.empty()) return;
  HelpPager(console, pages).Run();
}

void ShowHelpPage(Console& console, int row, int column, int shadow, ScreenId screen) {
  const std::array<HelpPage, 1> page = {HelpPage{screen, static_cast<std::uint8_t>(row),
                                                 static_cast<std::uint8_t>(column),
                                                 static_cast<std::uint8_t>(shadow)}};
  ShowHelp(console, page);
}

}  // namespace vantrell
