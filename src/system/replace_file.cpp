#include "system/replace_file.h"

#include <cstdlib>
#include <vector>

#include "system/io_result.h"
#include "system/whole_file.h"

namespace vantrell {

namespace {

constexpr std::string_view kTemporaryKind = ".tmp";
constexpr std::string_view kBackupKind = ".backup";
// Larger than any vehicle file; a file beyond it is not something to
// rewrite in place.
constexpr std::size_t kMaxBackupSize = 64u << 20;
constexpr std::int64_t kStaleAfterNs = 60'000'000'000;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes, flushes and closes an open file; closes it in any case.
int Fill(FileIo& io, int fd, std::string_view bytes, bool truncate) {
  OpenFile file(io, fd);
  if (const int result = io.Write(file.fd(), bytes); result != IO_OK) return result;
  if (truncate) {
    if (const int result = io.Truncate(file.fd(), static_cast<std::int64_t>(bytes.size())); result != IO_OK) {
      return result;
    }
  }
  if (const int result = io.Sync(file.fd()); result != IO_OK) return result;
  return file.Close();
}

int CreateFilled(FileIo& io, const std::string& besidePath, std::string_view kind, std::string_view bytes,
                 std::string& made) {
  int fd = -1;
  if (const int result = io.CreateTemporary(besidePath, kind, 0600, made, fd); result != IO_OK) {
    return result;
  }
  const int result = Fill(io, fd, bytes, false);
  if (result != IO_OK) io.Remove(made);
  return result;
}

int RewriteInPlace(FileIo& io, const std::string& path, std::string_view bytes) {
  int fd = -1;
  if (const int result = io.OpenForWriting(path, fd); result != IO_OK) return result;
  return Fill(io, fd, bytes, true);
}

// The rename way. needsInPlace is set (and nothing is left behind) where a
// new file would not keep what the old one is.
int ReplaceByRename(FileIo& io, const std::string& target, const ExistingFile& old, std::string_view bytes,
                    bool& needsInPlace) {
  needsInPlace = false;
  std::string temporary;
  int fd = -1;
  const unsigned permissions = old.exists ? 0600u : 0666u;
  if (const int result = io.CreateTemporary(target, kTemporaryKind, permissions, temporary, fd);
      result != IO_OK) {
    // A directory that takes no new file may still hold a file that can be
    // rewritten.
    needsInPlace = old.exists && result == IO_ACCESS_DENIED;
    return result;
  }
  OpenFile file(io, fd);
  if (old.exists) {
    if (io.ChangeOwner(file.fd(), old.owner, old.group) != IO_OK) {
      file.Close();
      io.Remove(temporary);
      needsInPlace = true;
      return IO_ACCESS_DENIED;
    }
    // After the owner, since changing it clears the set-id bits. The umask
    // shaped a new file's permissions; failing to copy the old ones loses
    // nothing, so the save goes on.
    io.SetPermissions(file.fd(), old.permissions);
  }
  int result = io.Write(file.fd(), bytes);
  if (result == IO_OK) result = io.Sync(file.fd());
  const int closed = file.Close();
  if (result == IO_OK) result = closed;
  if (result == IO_OK) result = io.Rename(temporary, target);
  if (result != IO_OK) {
    io.Remove(temporary);
    return result;
  }
  // The new file is in place and whole; flushing the directory only makes
  // the rename itself survive a power cut, where the system allows that.
  io.SyncDirectory(DirectoryOf(target));
  return IO_OK;
}

// The backup of the old bytes, beside the file or else in the state
// directory. The error is the one beside the file, whose disk is the one the
// user chose.
int MakeBackup(FileIo& io, const std::string& target, std::string_view oldBytes, std::string& backup) {
  const int beside = CreateFilled(io, target, kBackupKind, oldBytes, backup);
  if (beside == IO_OK) return IO_OK;
  const std::string directory = BackupDirectory();
  if (directory.empty() || io.MakeDirectories(directory) != IO_OK) return beside;
  if (CreateFilled(io, directory + "/" + BaseOf(target), kBackupKind, oldBytes, backup) != IO_OK) {
    return beside;
  }
  return IO_OK;
}

int ReplaceInPlace(FileIo& io, const std::string& target, std::string_view bytes, std::string& keptBackup) {
  std::string oldBytes;
  if (const int result = ReadRegularFile(io, target, kMaxBackupSize, oldBytes); result != IO_OK) {
    return result;
  }
  std::string backup;
  if (const int result = MakeBackup(io, target, oldBytes, backup); result != IO_OK) return result;
  const int result = RewriteInPlace(io, target, bytes);
  if (result != IO_OK && RewriteInPlace(io, target, oldBytes) != IO_OK) {
    keptBackup = backup;
    return result;
  }
  io.Remove(backup);
  return result;
}

// Temporary files and backups of this name that a killed save left behind.
// Only those older than a minute: a younger one may belong to a save that
// is running right now.
void RemoveLeftovers(FileIo& io, const std::string& target, const FileStamp& written) {
  const std::string directory = DirectoryOf(target);
  const std::string base = BaseOf(target);
  std::vector<std::string> names;
  if (io.ListNames(directory, names) != IO_OK) return;
  for (const std::string& name : names) {
    if (!IsTemporaryNameOf(name, base, kTemporaryKind) && !IsTemporaryNameOf(name, base, kBackupKind)) {
      continue;
    }
    const std::string path = directory + "/" + name;
    ExistingFile leftover;
    if (io.Inspect(path, leftover) != IO_OK || !leftover.exists) continue;
    if (leftover.stamp.modifiedNs < written.modifiedNs - kStaleAfterNs) io.Remove(path);
  }
}

}  // namespace

std::string BackupDirectory() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/vantrell";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/vantrell";
  return {};
}

Replacement ReplaceFile(FileIo& io, const std::string& path, std::string_view bytes) {
  Replacement outcome;
  if (outcome.result = io.ResolveLinks(path, outcome.target); outcome.result != IO_OK) return outcome;
  const std::string& target = outcome.target;
  ExistingFile old;
  if (outcome.result = io.Inspect(target, old); outcome.result != IO_OK) return outcome;
  if (old.exists && !old.writable) {
    outcome.result = IO_ACCESS_DENIED;
    return outcome;
  }
  // A new file in the place of one with other links would part it from them.
  bool needsInPlace = old.exists && old.links > 1;
  if (!needsInPlace) outcome.result = ReplaceByRename(io, target, old, bytes, needsInPlace);
  if (needsInPlace) outcome.result = ReplaceInPlace(io, target, bytes, outcome.keptBackup);
  if (outcome.result != IO_OK) return outcome;
  ExistingFile written;
  if (io.Inspect(target, written) == IO_OK && written.exists) {
    outcome.written = written.stamp;
    RemoveLeftovers(io, target, outcome.written);
  }
  return outcome;
}

}  // namespace vantrell
