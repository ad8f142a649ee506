#pragma once
#include <ostream>

#include "platform/clock.h"
#include "platform/file_io.h"

namespace vantrell {

// What a command works with, made by main or by a test: the file calls,
// today's date (for the new-vehicle defaults and the report headings) and
// the two output streams.
struct CommandWorld {
  FileIo& io;
  CalendarDate today;
  std::ostream& out;
  std::ostream& err;
};

}  // namespace vantrell
