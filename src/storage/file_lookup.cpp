#include "storage/file_lookup.h"

#include <algorithm>
#include <vector>

#include "storage/letter_case.h"
#include "system/directory_search.h"

namespace vantrell {

namespace {

struct NameParts {
  std::string stem;
  std::string extension;  // with its '.', empty when the name has none
};

NameParts SplitName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return NameParts{name, ""};
  return NameParts{name.substr(0, dot), name.substr(dot)};
}

}  // namespace

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> FindExistingFile(DirectorySearch& directories, const std::string& path) {
  if (directories.PathHasEntry(path)) return path;
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const std::string wanted = BaseName(path);
  if (wanted.empty()) return std::nullopt;
  std::vector<DirectoryEntry> entries;
  // The typed name itself is the ending to look for: only names of its
  // length and letters are taken from the directory.
  if (!directories.ListDirectory(directory, wanted, entries)) return std::nullopt;

  const NameParts wantedParts = SplitName(wanted);
  std::vector<std::string> sameStem;
  std::vector<std::string> anyCase;
  for (const DirectoryEntry& entry : entries) {
    if (!EqualIgnoringCase(entry.name, wanted)) continue;
    anyCase.push_back(entry.name);
    if (SplitName(entry.name).stem == wantedParts.stem) sameStem.push_back(entry.name);
  }
  const std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  if (!sameStem.empty()) {
    // Several spellings of the extension: take one that never depends on
    // the order the directory happens to list them in.
    return prefix + *std::min_element(sameStem.begin(), sameStem.end());
  }
  if (anyCase.size() == 1) return prefix + anyCase.front();
  return std::nullopt;
}

bool FileExists(DirectorySearch& directories, const std::string& path) {
  return FindExistingFile(directories, path).has_value();
}

}  // namespace vantrell
