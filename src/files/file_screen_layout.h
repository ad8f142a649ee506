#pragma once
#include <array>
#include <cstdint>

namespace vantrell::file_screen {

// Where the file selection screen's variable texts go; the art of the
// screen puts its labels, borders and column lines around these places.
inline constexpr int kPromptRow = 1;
inline constexpr int kPathRow = 5;
inline constexpr int kPathColumn = 16;
inline constexpr int kPathWidth = 60;
// The field scrolls, so it holds a path as long as Linux allows one
// (PATH_MAX, its terminating zero left out), not just what it shows.
inline constexpr int kPathMaxLength = 4095;
inline constexpr int kNameRow = 7;
inline constexpr int kNameColumn = 16;
inline constexpr int kNameWidth = 8;

inline constexpr int kAboveMarkerRow = 9;
inline constexpr int kBelowMarkerRow = 22;
inline constexpr int kMarkerColumn = 2;
inline constexpr int kMarkerWidth = 10;

inline constexpr int kFirstListRow = 10;
inline constexpr int kListRows = 12;
inline constexpr int kLastListRow = kFirstListRow + kListRows - 1;

struct ColumnArea {
  int column;
  int width;
};
// Name, description and time stamp columns of the list.
inline constexpr std::array<ColumnArea, 3> kColumnAreas = {{{2, 10}, {13, 42}, {56, 22}}};
inline constexpr int kEntryNameColumn = 3;
inline constexpr int kEntryDescriptionColumn = 14;
// A description is cut where its column area ends (column 54), so it never
// runs into the time stamps.
inline constexpr int kEntryDescriptionWidth = 41;
inline constexpr int kEntryTimeColumn = 57;

// Attributes the screen paints with besides its own palette.
inline constexpr std::uint8_t kHighlightColour = 0x0E;
inline constexpr std::uint8_t kHighlightMono = 0x70;
inline constexpr std::uint8_t kFieldEditColour = 0x0E;
inline constexpr std::uint8_t kFieldEditMono = 0x0F;

}  // namespace vantrell::file_screen
