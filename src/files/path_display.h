#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrell {

// A directory may be longer than the 60-column field that shows it. Such a
// directory is shown as this marker (a left-pointing triangle, which cannot
// be typed) followed by its tail, starting at a '/'; the marker stands for
// the hidden head. The full directory stays in memory, so a field left
// unchanged keeps it, and an edited field that still begins with the marker
// edits only the tail. Deleting the marker makes the field's text the whole
// path, as typed.
inline constexpr std::uint8_t kHiddenHeadMarker = 0x11;

// How long the shown tail of a long directory is at most, marker included:
// well short of the field, so there is room to type a subdirectory.
inline constexpr std::size_t kPathFieldTailLength = 40;

// The path shortened to at most maxLength characters: unchanged when it
// fits, else the marker and the tail.
std::string ShortenedPath(const std::string& path, std::size_t maxLength);

// The text the directory field shows for a directory.
std::string PathFieldText(const std::string& directory);

// The path an edited field text stands for, given the directory the field
// showed before it was edited.
std::string PathFromFieldText(const std::string& directory, const std::string& fieldText);

}  // namespace vantrell
