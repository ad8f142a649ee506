#include "ui/library_screen.h"

#include <algorithm>
#include <vector>

#include "screen/screen_library.h"

namespace vantrell {

namespace {

bool IsBlank(const Cell& cell) { return cell.ch == ' '; }

// Box drawing, shades and the like end a run of text; so does a gap.
bool IsTextChar(std::uint8_t ch) { return ch >= 0x20 && ch < 0x7F; }

// The single and the double horizontal line.
bool IsHorizontalLine(std::uint8_t ch) { return ch == 0xC4 || ch == 0xCD; }

bool MatchesAt(const std::vector<Cell>& row, std::size_t pos, const std::string& phrase) {
  if (pos + phrase.size() > row.size()) return false;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    if (row[pos + i].ch != static_cast<std::uint8_t>(phrase[i])) return false;
  }
  const std::size_t end = pos + phrase.size();
  return end == row.size() || !IsWordCharacter(row[end].ch);
}

// Replaces the phrase of length oldLength at pos by text; returns where
// scanning goes on.
std::size_t Replace(std::vector<Cell>& row, std::size_t pos, std::size_t oldLength, const std::string& text) {
  // The run of text that moves with the phrase: up to two blanks, a frame
  // or the end of the row.
  std::size_t runEnd = pos + oldLength;
  while (runEnd < row.size() && IsTextChar(row[runEnd].ch) &&
         !(IsBlank(row[runEnd]) && (runEnd + 1 == row.size() || IsBlank(row[runEnd + 1])))) {
    ++runEnd;
  }
  std::size_t blanksAfter = 0;
  while (runEnd + blanksAfter < row.size() && IsBlank(row[runEnd + blanksAfter])) ++blanksAfter;
  const bool rowEndsThere = runEnd + blanksAfter == row.size();
  const std::size_t spare = rowEndsThere ? blanksAfter : (blanksAfter > 0 ? blanksAfter - 1 : 0);
  const std::size_t room = runEnd - pos + spare;

  std::vector<Cell> moved;
  const std::uint8_t phraseAttr = row[pos].attr;
  for (char c : text) moved.push_back(Cell{static_cast<std::uint8_t>(c), phraseAttr});
  moved.insert(moved.end(), row.begin() + static_cast<std::ptrdiff_t>(pos + oldLength),
               row.begin() + static_cast<std::ptrdiff_t>(runEnd));
  if (moved.size() > room) moved.resize(room);
  const std::size_t clearEnd = std::max(runEnd, pos + moved.size());
  for (std::size_t i = pos; i < clearEnd; ++i) row[i].ch = ' ';
  // A title in a frame's top line closes up with the line itself.
  if (blanksAfter == 0 && runEnd < row.size() && IsHorizontalLine(row[runEnd].ch)) {
    for (std::size_t i = pos + moved.size(); i < runEnd; ++i) row[i] = row[runEnd];
  }
  for (std::size_t i = 0; i < moved.size(); ++i) row[pos + i] = moved[i];
  return pos + std::min(text.size(), moved.size());
}

}  // namespace

void ApplyWording(ScreenImage& image, const Wording& wording) {
  if (wording.empty()) return;
  std::vector<Cell> row(image.width);
  for (int r = 1; r <= image.height; ++r) {
    for (int c = 1; c <= image.width; ++c) row[static_cast<std::size_t>(c - 1)] = image.At(r, c);
    std::size_t pos = 0;
    while (pos < row.size()) {
      const bool wordStarts = pos == 0 || !IsWordCharacter(row[pos - 1].ch);
      const auto match = !wordStarts ? wording.end()
                                     : std::find_if(wording.begin(), wording.end(), [&](const auto& pair) {
                                         return MatchesAt(row, pos, pair.first);
                                       });
      if (match == wording.end()) {
        ++pos;
      } else if (match->first == match->second) {
        pos += match->first.size();
      } else {
        pos = Replace(row, pos, match->first.size(), match->second);
      }
    }
    for (int c = 1; c <= image.width; ++c) image.At(r, c) = row[static_cast<std::size_t>(c - 1)];
  }
}

void DecodeScreen(const Console& console, ScreenId id, ScreenImage& image) {
  DecodeScreen(id, console.colourMode, image);
  if (console.units != nullptr) ApplyWording(image, UnitWording(*console.units));
}

}  // namespace vantrell
