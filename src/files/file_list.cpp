/*
 * Runs a scrolling list of files with a highlight bar, over entries counted from 1. The window
 * shows entries top_ to bottom_, and the bar on highlightRow_ marks entry current_; each move must
 * keep highlightRow_ equal to kFirstListRow + current_ - top_. Redraw works out bottom_ from top_,
 * so it has to follow SetEntries before Run takes keys. Run lifts the bar, lets one method move
 * it, and paints it again, until a key ends the list.
 */
#include "files/file_list.h"

#include <algorithm>

#include "files/file_screen_layout.h"
#include "files/time_stamp_text.h"
#include "screen/drawing.h"
#include "storage/letter_case.h"
#include "ui/keyboard.h"

namespace vantrell {

namespace {

using namespace file_screen;

constexpr std::string_view kAboveMarker = "\xB4\x18 MORE \x18\xC3";
constexpr std::string_view kBelowMarker = "\xB4\x19 MORE \x19\xC3";
// Ten characters, as many as each marker has, so writing it over a marker wipes the whole of it.
constexpr std::string_view kBorderLine = "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4";

bool IsLetter(std::uint8_t ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

}  // namespace

void ShowInNameField(Console& console, const std::string& text) {
  // Blanks the full width first, or a shorter name would leave the tail of the one before.
  FillRect(console.screen, kNameRow, kNameColumn, 1, kNameWidth, KEEP_ATTR, ' ');
  WriteText(console.screen, kNameRow, kNameColumn, std::string_view(text).substr(0, kNameWidth));
}

void FileList::SetEntries(std::vector<FileEntry> entries) {
  entries_ = std::move(entries);
  top_ = 1;
  current_ = 1;
  // Nothing is drawn yet; Redraw sets the true value.
  bottom_ = 0;
  highlightRow_ = kFirstListRow;
}

int FileList::LastRowInUse() const {
  // A short list ends above the window's last row: three entries end two rows below kFirstListRow.
  // This keeps the bar off the blank rows.
  return Count() < kListRows ? Count() + kFirstListRow - 1 : kLastListRow;
}

// Writes without clearing, so the row must be blank beforehand or old text would show past a
// shorter entry.
void FileList::DrawEntry(int index, int row) {
  const FileEntry& entry = Entry(index);
  Screen& screen = console_.screen;
  WriteText(screen, row, kEntryNameColumn, entry.name);
  WriteText(screen, row, kEntryDescriptionColumn,
            std::string_view(entry.description).substr(0, kEntryDescriptionWidth));
  WriteText(screen, row, kEntryTimeColumn, TimeStampText(entry.modified));
}

void FileList::PaintBar(int row, std::uint8_t attr) {
  for (const ColumnArea& area : kColumnAreas) SetAttr(console_.screen, row, area.column, 1, area.width, attr);
}

void FileList::ShowAboveMarker(bool shown) {
  WriteText(console_.screen, kAboveMarkerRow, kMarkerColumn, shown ? kAboveMarker : kBorderLine);
}

void FileList::ShowBelowMarker(bool shown) {
  WriteText(console_.screen, kBelowMarkerRow, kMarkerColumn, shown ? kBelowMarker : kBorderLine);
}

void FileList::Redraw() {
  Screen& screen = console_.screen;
  ShowAboveMarker(top_ != 1);
  for (const ColumnArea& area : kColumnAreas) {
    FillRect(screen, kFirstListRow, area.column, kListRows, area.width, KEEP_ATTR, ' ');
  }
  ShowBelowMarker(false);
  const int lastRow = LastRowInUse();
  bottom_ = 0;
  for (int index = top_, row = kFirstListRow; index <= Count(); ++index, ++row) {
    DrawEntry(index, row);
    bottom_ = index;
    // Tested before the row, so a list that ends exactly on the last row shows no marker.
    if (index == Count()) break;
    if (row == lastRow) {
      ShowBelowMarker(true);
      break;
    }
  }
}

void FileList::ScrollAreas(int direction) {
  // Each column area scrolls by itself, which leaves what stands between them in place.
  for (const ColumnArea& area : kColumnAreas) {
    ScrollWindow(console_.screen, kFirstListRow, area.column, kListRows, area.width, 1,
                 direction > 0 ? ScrollDirection::Up : ScrollDirection::Down, normalAttr_);
  }
}

void FileList::MoveUp(ScanCode& key) {
  if (highlightRow_ != kFirstListRow) {
    --current_;
    --highlightRow_;
  } else if (top_ == 1) {
    // Up on the very first entry becomes the key that ends Run, handing control back to the
    // caller.
    key = ScanCode::Up;
  } else {
    // The bar stays on the first row while the entries move down one, so only the entry that comes
    // into view is drawn.
    --top_;
    --current_;
    --bottom_;
    ScrollAreas(-1);
    DrawEntry(top_, kFirstListRow);
    if (top_ == 1) ShowAboveMarker(false);
    ShowBelowMarker(bottom_ != Count());
  }
}

void FileList::MoveDown() {
  const int lastRow = LastRowInUse();
  if (highlightRow_ != lastRow) {
    ++current_;
    ++highlightRow_;
  } else if (bottom_ != Count()) {
    ++top_;
    ++current_;
    ++bottom_;
    ScrollAreas(+1);
    DrawEntry(bottom_, lastRow);
    ShowAboveMarker(true);
    if (bottom_ == Count()) ShowBelowMarker(false);
  }
}

void FileList::Home() {
  // The first press goes to the top of the window, the next to the start of the list.
  if (current_ != top_) {
    current_ = top_;
    highlightRow_ = kFirstListRow;
  } else {
    top_ = 1;
    current_ = 1;
    highlightRow_ = kFirstListRow;
    Redraw();
  }
}

void FileList::End() {
  if (current_ != bottom_) {
    current_ = bottom_;
    highlightRow_ = LastRowInUse();
  } else if (bottom_ != Count()) {
    // Here bottom_ is short of Count(), so the list is longer than the window and top_ comes out
    // above 1.
    top_ = Count() - kListRows + 1;
    current_ = Count();
    highlightRow_ = LastRowInUse();
    Redraw();
  }
}

void FileList::PageUp() {
  if (top_ > kListRows) {
    top_ -= kListRows;
    current_ -= kListRows;
  } else {
    // Too near the start for a full page: the bar keeps its row. With top_ 6 and current_ 8,
    // current_ becomes 3, still the third row.
    current_ = current_ - top_ + 1;
    top_ = 1;
  }
  Redraw();
}

void FileList::PageDown() {
  // Still uses bottom_ from the last drawing. If kListRows were 10, 25 entries seen from 1 to 10
  // would page to 11 to 20; the next press shows 16 to 25 with the bar on 25.
  if (bottom_ + kListRows <= Count()) {
    top_ += kListRows;
    current_ += kListRows;
  } else {
    top_ = std::max(1, Count() - kListRows + 1);
    current_ = Count();
    highlightRow_ = LastRowInUse();
  }
  Redraw();
}

void FileList::JumpToLetter(std::uint8_t letter) {
  // An empty name counts as 0, below any letter, since front() needs a character.
  const auto initial = [this](int index) {
    const std::string& name = Entry(index).name;
    return name.empty() ? std::uint8_t{0} : UpperAscii(static_cast<std::uint8_t>(name.front()));
  };
  // The list is sorted, so when the highlighted name starts after the
  // letter (or is the last) the letter can only come earlier.
  int index = (initial(current_) > letter || current_ == Count()) ? 1 : current_ + 1;
  while (index != current_ && initial(index) != letter) index = index == Count() ? 1 : index + 1;
  // The search wraps round and stops at the current entry when no other matches, so repeating a
  // letter cycles through its names.
  if (index == current_) return;
  // A later entry already in the window needs only the bar moved.
  if (index > current_ && index <= bottom_) {
    highlightRow_ += index - current_;
    current_ = index;
  } else if (Count() > kListRows) {
    // Puts the entry on the first row unless that would leave blank rows at the end. If kListRows
    // were 10, entry 20 of 25 would give top_ 16 and the fifth row.
    top_ = std::min(index, Count() - kListRows + 1);
    current_ = index;
    highlightRow_ = kFirstListRow + current_ - top_;
    Redraw();
  } else {
    current_ = index;
    highlightRow_ = index + kFirstListRow - 1;
  }
}

// Needs at least one entry. Only Enter changes name; the other keys that end the list leave it as
// passed in.
ScanCode FileList::Run(std::string& name) {
  ScanCode key = ScanCode::None;
  while (key == ScanCode::None) {
    PaintBar(highlightRow_, highlightAttr_);
    if (name.empty()) ShowInNameField(console_, Entry(current_).name);
    PlaceCursor(console_.screen, highlightRow_, kMarkerColumn);
    const Key pressed = GetKey(console_);
    // Must come before the key is acted on, while highlightRow_ still names the painted row.
    PaintBar(highlightRow_, normalAttr_);
    if (IsLetter(pressed.ch)) {
      JumpToLetter(UpperAscii(pressed.ch));
      continue;
    }
    switch (pressed.scan) {
      case ScanCode::Up: MoveUp(key); break;
      case ScanCode::Down: MoveDown(); break;
      case ScanCode::Home: Home(); break;
      case ScanCode::End: End(); break;
      case ScanCode::PgUp: PageUp(); break;
      case ScanCode::PgDn: PageDown(); break;
      case ScanCode::Enter:
        name = Entry(current_).name;
        key = ScanCode::Enter;
        break;
      case ScanCode::F1:
      case ScanCode::F6:
      case ScanCode::Esc:
      case ScanCode::Tab:
      case ScanCode::ShiftTab:
        if (name.empty()) ShowInNameField(console_, Entry(current_).name);
        key = pressed.scan;
        break;
      default: break;
    }
  }
  return key;
}

}  // namespace vantrell
