#include "files/path_display.h"

namespace vantrell {

namespace {

// Where the shown tail of path begins when it must fit in maxLength
// characters with the marker: at the first '/' that leaves a short enough
// tail, unless that tail would show less than half of what fits; then in
// the middle of a name, so the field still shows a useful part of the path.
std::size_t TailStart(const std::string& path, std::size_t maxLength) {
  const std::size_t room = maxLength - 1;
  const std::size_t earliest = path.size() - room;
  const std::size_t slash = path.find('/', earliest);
  if (slash == std::string::npos || path.size() - slash < room / 2) return earliest;
  return slash;
}

}  // namespace

std::string PathFieldText(const std::string& directory) {
  if (directory.size() <= kPathFieldWholeLength) return directory;
  return static_cast<char>(kHiddenHeadMarker) + directory.substr(TailStart(directory, kPathFieldTailLength));
}

std::string PathFromFieldText(const std::string& directory, const std::string& fieldText) {
  const bool marked = !fieldText.empty() && static_cast<std::uint8_t>(fieldText.front()) == kHiddenHeadMarker;
  if (!marked) return fieldText;
  if (PathFieldText(directory) == directory) return fieldText.substr(1);
  const std::string head = directory.substr(0, TailStart(directory, kPathFieldTailLength));
  return head + fieldText.substr(1);
}

}  // namespace vantrell
