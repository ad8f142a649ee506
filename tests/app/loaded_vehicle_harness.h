#pragma once
// The program started by the menu shell with a vehicle file "CAR" loaded
// (and nothing in it), on a scripted terminal that keeps every frame.
#include <gtest/gtest.h>

#include "app/start_up.h"
#include "context/app.h"
#include "support/app_harness.h"

namespace vantrell::test_support {

class LoadedVehicleTest : public test_support::AppTest {
 protected:
  void SetUp() override {
    StartUp(app, {"nt"}, true);
    app.vehicle.fileLoaded = true;
    app.vehicle.fileName = "CAR";
  }
  // The frame shown when the n-th key (0-based) was asked for.
  const Screen& FrameAtKey(std::size_t n) const { return terminal.frames.at(n); }
};

}  // namespace vantrell::test_support
