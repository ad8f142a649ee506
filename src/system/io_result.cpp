/*
 * Translates errno values into the program's numeric result codes, and those codes into short
 * message texts; both fall back on a default for values they do not list.
 */
#include "system/io_result.h"

#include <cerrno>

namespace vantrell {

int IoResultFromErrno(int error) {
  switch (error) {
    case 0: return IO_OK;
    // A missing parent directory ends up here too, since the system reports ENOENT for both.
    case ENOENT: return IO_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return IO_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return IO_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return IO_ACCESS_DENIED;
    case EEXIST: return IO_FILE_EXISTS;
    case EFBIG:
    case ENOMEM: return IO_FILE_TOO_LARGE;
    // A full quota is as full as a full disk to the user.
    case ENOSPC:
    case EDQUOT: return IO_DISK_FULL;
    case EROFS: return IO_WRITE_PROTECTED;
    // EXDEV, from a rename across file systems, is one that lands here.
    default: return IO_DEVICE_FAULT;
  }
}

// The texts are string literals, so the pointer stays valid and must not be freed.
const char* IoResultText(int result) {
  switch (result) {
    case IO_OK: return "no error";
    case IO_FILE_NOT_FOUND: return "no such file";
    case IO_PATH_NOT_FOUND: return "no such directory";
    case IO_TOO_MANY_OPEN_FILES: return "too many open files";
    case IO_ACCESS_DENIED: return "permission denied, or not a regular file";
    case IO_FILE_TOO_LARGE: return "file too large";
    case IO_READ_FAULT: return "read error";
    case IO_DISK_FULL: return "disk full";
    case IO_WRITE_PROTECTED: return "read-only file system";
    default: return "input/output error";
  }
}

}  // namespace vantrell
