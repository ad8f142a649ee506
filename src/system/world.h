#pragma once
#include "system/clock.h"
#include "system/directory_search.h"
#include "system/file_io.h"
#include "system/locale_units.h"
#include "system/printer_stream.h"

namespace vantrell {

// What the program reaches outside itself, besides the terminal: the file
// calls, the directory search, the clock, the printer destination and what
// the locale says of units. main makes the real ones once (SystemWorld); a
// test gives its own.
struct World {
  FileIo& files;
  DirectorySearch& directories;
  const Clock& clock;
  PrinterDestination& printer;
  // What a new vehicle's units start as; a test's world says nothing.
  LocaleUnits locale{};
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
  SystemWorld() : World{realFiles, realDirectories, realClock, realPrinter, ReadLocaleUnits()} {}
  SystemWorld(const SystemWorld&) = delete;
  SystemWorld& operator=(const SystemWorld&) = delete;
};

}  // namespace vantrell
