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

EntriesOfName ListEntriesOfName(DirectorySearch& directories, const std::string& path) {
  EntriesOfName listing;
  const std::string wanted = BaseName(path);
  if (wanted.empty()) return listing;
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  listing.read = directories.ListDirectory(directory, NameFilter{wanted, ""}, listing.entries);
  return listing;
}

std::optional<std::string> FindExistingFile(const EntriesOfName& listing, const std::string& path) {
  if (!listing.read) return std::nullopt;
  const std::string wanted = BaseName(path);
  const NameParts wantedParts = SplitName(wanted);
  std::vector<std::string> sameStem;
  std::vector<std::string> anyCase;
  for (const DirectoryEntry& entry : listing.entries) {
    if (entry.name == wanted) return path;
    if (!EqualIgnoringCase(entry.name, wanted)) continue;
    anyCase.push_back(entry.name);
    if (SplitName(entry.name).stem == wantedParts.stem) sameStem.push_back(entry.name);
  }
  const std::string prefix = path.substr(0, path.size() - wanted.size());
  if (!sameStem.empty()) {
    // Several spellings of the extension: take one that never depends on
    // the order the directory happens to list them in.
    return prefix + *std::min_element(sameStem.begin(), sameStem.end());
  }
  if (anyCase.size() == 1) return prefix + anyCase.front();
  return std::nullopt;
}

std::optional<std::string> FindExistingFile(DirectorySearch& directories, const std::string& path) {
  // A look at the path itself spares reading the directory when the name
  // is spelt as the file is.
  if (directories.PathHasEntry(path)) return path;
  return FindExistingFile(ListEntriesOfName(directories, path), path);
}

bool FileExists(DirectorySearch& directories, const std::string& path) {
  return FindExistingFile(directories, path).has_value();
}

}  // namespace vantrell
