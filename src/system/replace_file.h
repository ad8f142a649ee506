#pragma once
#include <string>
#include <string_view>

#include "system/file_io.h"

namespace vantrell {

// What a replacement came to.
struct Replacement {
  // The code of the first step that failed, or IO_OK.
  int result = 0;
  // Set only when a rewrite in place failed and even putting the old bytes
  // back failed: where the old file's bytes are kept.
  std::string keptBackup;
  // The file the bytes went to: path with its links followed.
  std::string target;
  // The file as it is after a successful replacement.
  FileStamp written;
};

// Puts bytes into the file at path without ever destroying what was there,
// and without changing what the file is: a symbolic link stays a link and
// its target gets the new bytes; the owner, the group and the permission
// bits stay.
//
// The usual way writes a new file beside the (link's) target, gives it the
// old owner, group and permission bits, flushes it to the disk and renames
// it over the old file. Where that would change the file (the system does
// not let the new file have the old owner or group, the file has other hard
// links, or the directory takes no new file while the file itself may be
// written), the file is rewritten in place instead: a backup copy of it goes
// beside it under a hidden name, or where nothing can be made there, under
// the user's state directory; after an error the backup is put back.
//
// Either way the new bytes are on the disk before IO_OK is returned, and
// nothing is left behind on failure but the kept backup. A file the user may
// not write is refused (IO_ACCESS_DENIED). A successful replacement also
// removes this program's temporary files of the same name that are more than
// a minute old, left by a save that was killed.
Replacement ReplaceFile(FileIo& io, const std::string& path, std::string_view bytes);

// The directory kept backups go to when none can be made beside the file:
// $XDG_STATE_HOME/vantrell, else ~/.local/state/vantrell. Empty when
// neither is known.
std::string BackupDirectory();

}  // namespace vantrell
