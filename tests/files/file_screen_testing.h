#pragma once
// Pieces shared by the file selection and file command scenarios: vehicle
// files written byte by byte, chosen modification times, and a console on
// the scripted terminal.
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screen/colour_scheme.h"
#include "screen/screen.h"
#include "support/test_world.h"
#include "terminal/scripted_terminal.h"
#include "ui/console.h"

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

}  // namespace vantrell::test_support
