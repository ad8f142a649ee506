#pragma once
// What a scenario test of whole screens starts from: a scripted terminal that
// keeps every frame, a world whose clock tells a fixed day, and an App on
// both, in the colour palettes.
#include <gtest/gtest.h>

#include "context/app.h"
#include "screen/colour_scheme.h"
#include "support/test_world.h"
#include "terminal/scripted_terminal.h"

namespace vantrell::test_support {

struct AppHarness {
  explicit AppHarness(CalendarDate today = kTestToday) : world(today) {
    terminal.keepFrames = true;
    ApplyColourScheme(app.console.colourMode, app.console.scheme);
  }
  AppHarness(const AppHarness&) = delete;
  AppHarness& operator=(const AppHarness&) = delete;

  ScriptedTerminal terminal;
  TestWorld world;
  App app{terminal, world};
};

// The harness as a GoogleTest fixture.
class AppTest : public ::testing::Test, public AppHarness {};

}  // namespace vantrell::test_support
