#pragma once
// An App that prints to a file in a fresh directory, over a scripted
// terminal.

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "context/app.h"
#include "screen/colour_scheme.h"
#include "support/app_harness.h"
#include "support/scratch_directory.h"
#include "system/clock.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"

namespace vantrell::test_support {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// January to May 1987. January and February have mileage, fuel and
// expenses; March is empty; April has only an insurance payment; May only
// an odometer reading and medical miles.
inline constexpr MonthIndex kJanuary1987 = 144;
inline constexpr MonthIndex kMay1987 = 148;

inline void FillFixtureVehicle(VehicleData& v) {
  v.currentMonth = kMay1987;
  InitNewVehicle(v);
  v.fileName = "CAR";
  v.description = "Blue van";
  v.fileLoaded = true;
  v.purchaseOdometer = 100000;
  MonthRecord& jan = v.months[kJanuary1987];
  jan.odometer = 110000;
  jan.classMiles = {6000, NO_VALUE, NO_VALUE, 4000};
  jan.gallons = 40;
  jan.expense[0] = 5000;
  jan.expense[1] = 2000;
  MonthRecord& feb = v.months[kJanuary1987 + 1];
  feb.odometer = 115000;
  feb.classMiles = {NO_VALUE, 5000, NO_VALUE, NO_VALUE};
  feb.gallons = 20;
  feb.expense[0] = 3000;
  v.months[kJanuary1987 + 3].expense[14] = 60000;
  MonthRecord& may = v.months[kMay1987];
  may.odometer = 120000;
  may.classMiles = {NO_VALUE, NO_VALUE, 5000, NO_VALUE};
  RecomputeAll(v);
}

struct PrintHarness : AppHarness {
  explicit PrintHarness(CalendarDate today = kTestToday) : AppHarness(today) {
    // A report shows a frame at its looks for Esc; the tests that look at
    // them all keep them themselves.
    terminal.keepFrames = false;
    FillFixtureVehicle(app.vehicle);
    app.printerFile = output();
    // Every check for Esc looks at the keyboard, so that a test can put its
    // keys at the checks it means.
    app.keyLookInterval = std::chrono::milliseconds(0);
  }
  std::string output() const { return directory.File("printed.txt"); }
  std::string Printed() const { return ReadWholeFile(output()); }

  ScratchDirectory directory;
};

}  // namespace vantrell::test_support
