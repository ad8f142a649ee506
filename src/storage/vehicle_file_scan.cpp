#include "storage/vehicle_file_scan.h"

#include <algorithm>

#include "storage/file_name_chars.h"
#include "storage/letter_case.h"
#include "storage/vehicle_file.h"
#include "storage/vehicle_file_header.h"
#include "system/io_result.h"
#include "system/whole_file.h"

namespace vantrell {

namespace {

constexpr std::string_view kExtension = ".VTL";
constexpr std::size_t kMaxNameLength = 8;

}  // namespace

bool IsListableVehicleFileName(const std::string& fileName) {
  if (fileName.size() <= kExtension.size()) return false;
  const std::size_t nameLength = fileName.size() - kExtension.size();
  if (nameLength > kMaxNameLength) return false;
  if (!EqualIgnoringCase(std::string_view(fileName).substr(nameLength), kExtension)) return false;
  constexpr CharSet kNameChars = FileNameChars();
  return std::all_of(fileName.begin(), fileName.begin() + static_cast<std::ptrdiff_t>(nameLength),
                     [&](char c) { return kNameChars.Contains(static_cast<std::uint8_t>(c)); });
}

bool ScanVehicleFiles(const std::string& directory, FileIo& io, DirectorySearch& directories,
                      std::vector<FileEntry>& entries, std::size_t limit) {
  entries.clear();
  std::vector<DirectoryEntry> found;
  if (!directories.ListDirectory(directory, NameFilter{"", kExtension}, found)) return false;
  // Only names and what the directory says of the entries are known so far:
  // whatever is looked at from here on is looked at for candidates only.
  std::erase_if(found, [](const DirectoryEntry& entry) {
    return entry.kind == EntryKind::NotAFile || !IsListableVehicleFileName(entry.name);
  });
  // Sorting before reading makes "the first 128" the first 128 by name, not
  // whichever the directory happened to list first.
  std::sort(found.begin(), found.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return NameBefore(a.name, b.name); });
  for (const DirectoryEntry& file : found) {
    if (entries.size() == limit) break;
    const std::string path = directory + file.name;
    // An entry the directory calls a regular file is opened at once, and its
    // time comes with the open. A link or an entry of unknown kind is looked
    // at first, so that no device or FIFO is ever opened.
    if (file.kind != EntryKind::RegularFile) {
      const std::optional<FileStatus> status = directories.StatFile(path);
      if (!status || !status->regularFile) continue;
    }
    std::string start;
    FileStamp opened;
    if (ReadRegularFileStart(io, FileSystemPath(path), kFileHeaderSize, start, opened) != IO_OK) continue;
    const FileHeaderLines lines = ReadHeaderLines(start);
    if (!HasVehicleSignature(lines)) continue;
    entries.push_back(FileEntry{file.name.substr(0, file.name.size() - kExtension.size()), lines.description,
                                LocalTimeOf(opened.modifiedNs), file.name});
  }
  return true;
}

}  // namespace vantrell
