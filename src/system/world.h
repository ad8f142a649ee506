#pragma once
#include "system/clock.h"
#include "system/directory_search.h"
#include "system/file_io.h"
#include "system/printer_stream.h"

namespace vantrell {

// What the program reaches outside itself, besides the terminal: the file
// calls, the directory search, the clock and the printer destination. main
// makes the real ones once (SystemWorld); a test gives its own.
struct World {
  FileIo& files;
  DirectorySearch& directories;
  const Clock& clock;
  PrinterDestination& printer;
};

// The real world, owned in one place.
struct SystemParts {
  PosixFileIo realFiles;
  SystemDirectorySearch realDirectories;
  SystemClock realClock;
  SystemPrinterDestination realPrinter;
};

class SystemWorld : private SystemParts, public World {
 public:
  SystemWorld() : World{realFiles, realDirectories, realClock, realPrinter} {}
  SystemWorld(const SystemWorld&) = delete;
  SystemWorld& operator=(const SystemWorld&) = delete;
};

}  // namespace vantrell
