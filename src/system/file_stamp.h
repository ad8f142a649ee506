#pragma once
#include <cstdint>

namespace vantrell {

// What tells one version of a file from another: another saver's rename
// gives a new identity, a rewrite in place a new size or modification time.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // nanoseconds since the epoch

  bool operator==(const FileStamp&) const = default;
};

}  // namespace vantrell
