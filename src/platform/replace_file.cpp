#include "platform/replace_file.h"

#include "platform/io_result.h"

namespace vantrell {

namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes, flushes and closes the new file; closes it in any case.
int FillTemporary(FileIo& io, int fd, const ExistingFile& old, std::string_view bytes) {
  OpenFile file(io, fd);
  // The umask already shaped a new file's permissions; a replaced file keeps
  // its own. Failing to copy them loses nothing, so the save goes on.
  if (old.exists) io.SetPermissions(file.fd(), old.permissions);
  if (const int result = io.Write(file.fd(), bytes); result != IO_OK) return result;
  if (const int result = io.Sync(file.fd()); result != IO_OK) return result;
  return file.Close();
}

}  // namespace

int ReplaceFile(FileIo& io, const std::string& path, std::string_view bytes) {
  ExistingFile old;
  if (const int result = io.Inspect(path, old); result != IO_OK) return result;
  if (old.exists && !old.writable) return IO_ACCESS_DENIED;

  std::string temporary;
  int fd = -1;
  const unsigned permissions = old.exists ? 0600u : 0666u;
  if (const int result = io.CreateTemporary(path, permissions, temporary, fd); result != IO_OK) {
    return result;
  }
  int result = FillTemporary(io, fd, old, bytes);
  if (result == IO_OK) result = io.Rename(temporary, path);
  if (result != IO_OK) {
    io.Remove(temporary);
    return result;
  }
  // The new file is in place and whole; flushing the directory only makes
  // the rename itself survive a power cut, where the system allows that.
  io.SyncDirectory(DirectoryOf(path));
  return IO_OK;
}

}  // namespace vantrell
