#pragma once
// The program started by the menu shell with a vehicle file "CAR" loaded
// (and nothing in it), on a scripted terminal that keeps every frame.
#include <gtest/gtest.h>

#include "app/start_up.h"
#include "context/app.h"
#include "support/test_world.h"
#include "terminal/scripted_terminal.h"

namespace vantrell::test_support {

class LoadedVehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    terminal.keepFrames = true;
    StartUp(app, {"nt"}, true);
    app.vehicle.fileLoaded = true;
    app.vehicle.fileName = "CAR";
  }
  // The frame shown when the n-th key (0-based) was asked for.
  const Screen& FrameAtKey(std::size_t n) const { return terminal.frames.at(n); }

  ScriptedTerminal terminal;
  test_support::TestWorld testWorld;
  App app{terminal, testWorld};
};

}  // namespace vantrell::test_support
