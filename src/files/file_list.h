#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/vehicle_file_scan.h"
#include "ui/console.h"

namespace vantrell {

// The list of vehicle files in rows 10 to 21 of the file selection screen:
// the entries, the window onto them and the highlight bar. Entries are
// numbered from 1. While the list is not empty,
// 1 <= top <= current <= bottom <= count and the highlight stands in row
// 10 + current - top.
class FileList {
 public:
  FileList(Console& console, std::uint8_t normalAttr, std::uint8_t highlightAttr)
      : console_(console), normalAttr_(normalAttr), highlightAttr_(highlightAttr) {}

  // Takes new entries (already sorted) and starts at the first.
  void SetEntries(std::vector<FileEntry> entries);
  int Count() const { return static_cast<int>(entries_.size()); }
  int Top() const { return top_; }
  int Current() const { return current_; }
  int Bottom() const { return bottom_; }
  int HighlightRow() const { return highlightRow_; }
  const FileEntry& Entry(int index) const { return entries_[static_cast<std::size_t>(index - 1)]; }

  // Draws the markers and the entries from top on.
  void Redraw();

  // Lets the user move through the list until a key leaves it; returns that
  // key (Enter, Up from the first row, Tab, Shift-Tab, F1 or Esc). On Enter
  // name becomes the highlighted entry's name; while name is empty the name
  // field shows the highlighted name without taking it.
  ScanCode Run(std::string& name);

 private:
  int LastRowInUse() const;
  void DrawEntry(int index, int row);
  void PaintBar(int row, std::uint8_t attr);
  void ShowAboveMarker(bool shown);
  void ShowBelowMarker(bool shown);
  void ScrollAreas(int direction);
  void MoveUp(ScanCode& key);
  void MoveDown();
  void Home();
  void End();
  void PageUp();
  void PageDown();
  void JumpToLetter(std::uint8_t letter);

  Console& console_;
  std::uint8_t normalAttr_;
  std::uint8_t highlightAttr_;
  std::vector<FileEntry> entries_;
  int top_ = 1;
  int current_ = 1;
  int bottom_ = 0;
  int highlightRow_ = 10;
};

// The name field shows text (display only) in place of what it held.
void ShowInNameField(Console& console, const std::string& text);

}  // namespace vantrell
