#pragma once
#include <ostream>

#include "context/world.h"

namespace vantrell {

// What a command works with, made by main or by a test: the program's world
// (the file calls, and the clock for the new-vehicle defaults and the report
// headings) and the two output streams.
struct CommandWorld {
  const World& world;
  std::ostream& out;
  std::ostream& err;

  FileIo& io() const { return world.files; }
  CalendarDate today() const { return world.clock.Today(); }
};

}  // namespace vantrell
