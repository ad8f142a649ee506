#pragma once
// The program driven by the bytes a terminal would send, in two forms: the
// real program on a pseudo-terminal, and the same code on the scripted
// terminal, in this process, for the screens it ends on.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "context/app.h"
#include "pseudo_terminal.h"
#include "storage/vehicle_file_format.h"
#include "system/world.h"
#include "terminal/key_decoder.h"
#include "terminal/scripted_terminal.h"
#include "vehicle/vehicle_data.h"

namespace vantrell::bench {

// A terminal that xterm and most of its followers match; its description
// has the repeat capability.
inline constexpr const char* kTerm = "xterm-256color";

// The locale the program draws in: UTF-8 glyphs, or, in "C", the terminal's
// line drawing and ASCII stand-ins.
inline const std::string kUtf8Locale = "C.UTF-8";

// Long enough that a program which has gone quiet has finished the key.
inline constexpr std::chrono::milliseconds kQuiet{300};

// The keys the bytes stand for, as the real terminal decodes them.
inline std::vector<Key> KeysOf(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  std::vector<Key> keys;
  while (auto decoded = decoder.Next()) {
    if (!decoded->refused) keys.push_back(decoded->key);
  }
  return keys;
}

// The screen the program shows after the keys the bytes stand for, started
// as `vantrell nt` in the current directory.
inline Screen ScreenAfter(const std::string& bytes) {
  ScriptedTerminal terminal;
  for (const Key& key : KeysOf(bytes)) terminal.Press(key);
  SystemWorld world;
  App app(terminal, world);
  StartUp(app, {"nt"}, true);
  try {
    RunApplication(app);
  } catch (const ScriptExhausted&) {
  }
  return terminal.frames.back();
}

// The real program, `vantrell nt` and the arguments given, in directory;
// VANTRELL_BENCH_PROGRAM names another program to run instead.
inline PseudoTerminal StartProgram(const std::filesystem::path& directory, std::vector<std::string> arguments,
                                   const std::string& locale = kUtf8Locale) {
  return PseudoTerminal(kTerm, [directory, arguments, locale]() mutable {
    if (::chdir(directory.c_str()) != 0) return 127;
    ::setenv("LC_ALL", locale.c_str(), 1);
    std::vector<char*> argv;
    // Another build (an older one, or one under a profiler) may stand in.
    const char* other = std::getenv("VANTRELL_BENCH_PROGRAM");
    std::string program = other != nullptr && *other != '\0' ? other : VANTRELL_BINARY;
    argv.push_back(program.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::string nt = "nt";
    argv.push_back(nt.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    return 127;
  });
}

// Writes the vehicle as NAME.VTL into directory.
inline void WriteVehicle(const std::filesystem::path& path, const VehicleData& vehicle) {
  const std::string bytes = EncodeVehicleFile(vehicle);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write the bench's vehicle file");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Keys from the start to the main menu with CAR.VTL loaded.
inline const std::string kLoadCar = "\rCAR\r";

}  // namespace vantrell::bench
