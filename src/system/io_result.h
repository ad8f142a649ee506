#pragma once

namespace vantrell {

// The numeric result of a file operation. Callers test it after each step
// and let the first failure decide the message; only 0 and IO_DISK_FULL have
// a meaning of their own to them, the other values tell failures apart for
// tests and for whoever reads the code. The values follow the DOS codes the
// vehicle files grew up with.
inline constexpr int IO_OK = 0;
inline constexpr int IO_FILE_NOT_FOUND = 2;
inline constexpr int IO_PATH_NOT_FOUND = 3;
inline constexpr int IO_TOO_MANY_OPEN_FILES = 4;
inline constexpr int IO_ACCESS_DENIED = 5;  // also: not a regular file
inline constexpr int IO_FILE_TOO_LARGE = 8;
inline constexpr int IO_FILE_EXISTS = 80;
inline constexpr int IO_READ_FAULT = 100;
inline constexpr int IO_DISK_FULL = 101;
inline constexpr int IO_WRITE_PROTECTED = 150;
inline constexpr int IO_DEVICE_FAULT = 162;  // EIO and anything not listed

// The result code for an errno value (0 gives IO_OK).
int IoResultFromErrno(int error);

// A few words for a result code, for messages on standard error ("no such
// file", "disk full").
const char* IoResultText(int result);

}  // namespace vantrell
