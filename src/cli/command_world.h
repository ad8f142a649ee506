#pragma once
#include "system/output_sink.h"
#include "system/world.h"

namespace vantrell {

// What a command works with, made by main or by a test: the program's world
// (the file calls, and the clock for the new-vehicle defaults and the report
// headings) and the two output streams.
struct CommandWorld {
  const World& world;
  OutputSink& out;
  OutputSink& err;

  FileIo& io() const { return world.files; }
  CalendarDate today() const { return world.clock.Today(); }
};

}  // namespace vantrell
