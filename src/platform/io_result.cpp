#include "platform/io_result.h"

#include <cerrno>

namespace vantrell {

int IoResultFromErrno(int error) {
  switch (error) {
    case 0:
      return IO_OK;
    case ENOENT:
      return IO_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IO_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return IO_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
      return IO_ACCESS_DENIED;
    case EFBIG:
    case ENOMEM:
      return IO_FILE_TOO_LARGE;
    // A full quota is as full as a full disk to the user.
    case ENOSPC:
    case EDQUOT:
      return IO_DISK_FULL;
    case EROFS:
      return IO_WRITE_PROTECTED;
    default:
      return IO_DEVICE_FAULT;
  }
}

}  // namespace vantrell
