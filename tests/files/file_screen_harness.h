#pragma once
// Pieces shared by the file screen scenarios: vehicle files written byte by
// byte, chosen modification times, a console on the scripted terminal, and an
// App whose data directory is a scratch directory of its own.
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "context/app.h"
#include "context/status_line.h"
#include "screen/colour_scheme.h"
#include "screen/screen.h"
#include "support/app_harness.h"
#include "support/scratch_directory.h"
#include "support/screen_text.h"
#include "support/test_world.h"
#include "terminal/scripted_terminal.h"
#include "ui/console.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_data.h"

namespace vantrell::test_support {

// The text a vehicle file starts with, written out here rather than taken
// from the writer, so the list is checked against the format itself.
inline std::string VehicleHeaderBytes(const std::string& description) {
  std::string bytes = "PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\n" + description + "\r\n\x1A";
  bytes.resize(128, '\0');
  return bytes;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteVehicleHeader(const std::filesystem::path& path, const std::string& description = "") {
  WriteFile(path, VehicleHeaderBytes(description));
}

// Sets a file's modification time to a local time.
inline void SetLocalModificationTime(const std::filesystem::path& path, int year, int month, int day,
                                     int hour, int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const timeval times[2] = {{when, 0}, {when, 0}};
  ::utimes(path.c_str(), times);
}

// A console in colour on a terminal that keeps every frame.
struct ScriptedConsole {
  ScriptedConsole() {
    terminal.keepFrames = true;
    ApplyColourScheme(console.colourMode, console.scheme);
  }
  ScriptedTerminal terminal;
  Console console{terminal};
  TestWorld world;
};

inline void PressEnter(ScriptedTerminal& terminal) { terminal.Type("\r"); }
inline void PressEsc(ScriptedTerminal& terminal) { terminal.Type("\x1b"); }
inline void PressTimes(ScriptedTerminal& terminal, ScanCode scanCode, int times) {
  for (int i = 0; i < times; ++i) terminal.PressScan(scanCode);
}

// An App in colour with the current month June 1990 and its data directory
// in a scratch directory.
class FileScreenTest : public AppTest {
 protected:
  FileScreenTest() {
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 6, 15});
    app.vehicle.dataDirectory = scratch.DataDirectory();
  }

  // The first frame in which some row holds text, or null.
  const Screen* FrameShowing(const std::string& text) const {
    for (const Screen& frame : terminal.frames)
      if (ScreenContains(frame, text)) return &frame;
    return nullptr;
  }
  // Empties the name field and types text into it.
  void ClearNameAndType(const std::string& text) {
    terminal.PressScan(ScanCode::CtrlEnd);
    terminal.Type(text);
  }
  // A vehicle in memory as if loaded from fileName, with data in one month.
  void LoadedVehicle(const std::string& fileName, const std::string& description) {
    VehicleData& vehicle = app.vehicle;
    InitNewVehicle(vehicle);
    vehicle.months[100].expense[0] = 4200;
    RecomputeAll(vehicle);
    vehicle.fileName = fileName;
    vehicle.description = description;
    vehicle.fileLoaded = true;
    vehicle.fileModified = false;
  }
  // The status row as drawn for the App now, as text.
  std::string StatusText() {
    DrawStatusLine(app);
    std::string text;
    for (const Cell& cell : app.statusRow) text += static_cast<char>(cell.ch);
    return text;
  }

  ScratchDirectory scratch;
};

}  // namespace vantrell::test_support
