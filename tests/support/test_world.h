#pragma once
// The world a test's App sees: the real files, directories and printer
// destinations (a test keeps them inside its scratch directory), and a clock
// fixed on one day, so that no test depends on the date it runs on.
#include "system/clock.h"
#include "system/directory_search.h"
#include "system/file_io.h"
#include "system/printer_stream.h"
#include "system/world.h"

namespace vantrell::test_support {

// The day every test's clock tells unless the test gives another.
inline constexpr CalendarDate kTestToday{2026, 12, 22};

struct TestWorldParts {
  explicit TestWorldParts(CalendarDate today) : fixedClock(today) {}
  PosixFileIo realFiles;
  SystemDirectorySearch realDirectories;
  FixedClock fixedClock;
  SystemPrinterDestination realPrinter;
};

class TestWorld : private TestWorldParts, public World {
 public:
  explicit TestWorld(CalendarDate today = kTestToday)
      : TestWorldParts(today), World{realFiles, realDirectories, fixedClock, realPrinter} {}
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;
};

}  // namespace vantrell::test_support
