#pragma once
#include <cstdint>

namespace vantrell {

// What tells one version of a file from another: another saver's rename
// gives a new identity, a rewrite in place a new size or modification time.
// Any program can set the modification time back after a rewrite of the
// same size; the inode's change time it cannot, since every write and every
// setting of the times renews it.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // nanoseconds since the epoch
  std::int64_t changedNs = 0;   // the inode's change time (ctime), likewise

  bool operator==(const FileStamp&) const = default;
};

}  // namespace vantrell
