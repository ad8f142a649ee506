#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrell {

// A directory may be longer than the 60-column field that shows it, and a
// directory that nearly fills the field leaves no room to type the name of
// a subdirectory. So a directory longer than kPathFieldWholeLength is shown
// as this marker (a left-pointing triangle, which cannot be typed) followed
// by its tail; the marker stands for the hidden head. The full directory
// stays in memory, so a field left unchanged keeps it, and an edited field
// that still begins with the marker edits only the tail. Deleting the
// marker makes the field's text the whole path, as typed.
inline constexpr std::uint8_t kHiddenHeadMarker = 0x11;

// Directories up to this length are shown whole, leaving at least 20
// columns to type in.
inline constexpr std::size_t kPathFieldWholeLength = 40;

// How long the shown tail of a longer directory is at most, marker
// included, leaving 30 columns to type in.
inline constexpr std::size_t kPathFieldTailLength = 30;

// The text the directory field shows for a directory.
std::string PathFieldText(const std::string& directory);

// The path an edited field text stands for, given the directory the field
// showed before it was edited.
std::string PathFromFieldText(const std::string& directory, const std::string& fieldText);

}  // namespace vantrell
