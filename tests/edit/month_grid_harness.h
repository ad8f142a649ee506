#pragma once
// The fixture both editing grids are tested on: a new vehicle with the window
// on March to July 1990 and the cursor on March, the grid's own topic the one
// used last, and the grid run over a script of keys.
#include <gtest/gtest.h>

#include "context/app.h"
#include "context/topic.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_data.h"

namespace vantrell::test_support {

inline constexpr MonthIndex kGridJan1990 = (1990 - kFirstYear) * 12;
inline constexpr MonthIndex kGridMar1990 = kGridJan1990 + 2;

// A grid as its tests see it: the routine that runs it and the topic it
// leaves in lastTopic unless F4 goes over to the other grid.
struct GridUnderTest {
  ScanCode (*run)(App&);
  Topic ownTopic;
};

class MonthGridTest : public AppTest {
 protected:
  explicit MonthGridTest(GridUnderTest grid) : grid_(grid) {}

  void SetUp() override { Reset(); }

  // Each case of a table starts here again.
  void Reset() {
    terminal.frames.clear();
    terminal.keys.clear();
    terminal.bells = 0;
    app.vehicle = VehicleData{};
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 3, 15});
    InitNewVehicle(app.vehicle);
    PrepareVehicle();
    app.vehicle.fileLoaded = true;
    app.lastTopic = grid_.ownTopic;
    ApplyColourScheme(true, app.console.scheme);
    SetWindow(kGridMar1990, kGridMar1990);
  }

  // What a grid's tests add to the new vehicle of every case.
  virtual void PrepareVehicle() {}

  void SetWindow(MonthIndex first, MonthIndex cursor) {
    app.vehicle.gridFirstMonth = first;
    app.vehicle.gridCursorMonth = cursor;
  }

  // The totals as a load leaves them, with the window kept where the test
  // put it and the file unchanged.
  void Recompute() {
    std::int32_t reading = NO_VALUE;
    for (int m = 0; m < kMonthCount; ++m) RecomputeMonth(app.vehicle, static_cast<MonthIndex>(m), reading);
    app.vehicle.fileModified = false;
  }

  // Runs the grid over the keys; the last key should leave it.
  ScanCode Run(const KeyScript& keys) {
    for (const Key& k : keys) terminal.Press(k);
    const ScanCode key = grid_.run(app);
    EXPECT_TRUE(terminal.keys.empty()) << "the grid ended before its keys ran out";
    return key;
  }

 private:
  GridUnderTest grid_;
};

}  // namespace vantrell::test_support
