#pragma once
// Commands run in the test's process, on a scratch directory, with their
// output and error streams caught.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/command_world.h"
#include "files/vehicle_file_harness.h"
#include "storage/vehicle_file_format.h"
#include "support/scratch_directory.h"
#include "support/test_world.h"
#include "system/file_io.h"
#include "system/output_sink.h"

namespace vantrell::test_support {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

class CommandHarness {
 public:
  static constexpr CalendarDate kToday{2026, 12, 24};

  // Runs the command; names in the arguments that start with '@' stand
  // for files of the scratch directory.
  CommandRun Run(std::vector<std::string> arguments) {
    for (std::string& arg : arguments) {
      if (arg.starts_with("@")) arg = directory.File(arg.substr(1));
    }
    StringSink out;
    StringSink err;
    CommandWorld world{testWorld, out, err};
    CommandRun run;
    run.status = RunCommand(arguments, world, "vantrell");
    run.out = out.Text();
    run.err = err.Text();
    return run;
  }

  std::string Path(const std::string& name) const { return directory.File(name); }
  void Write(const std::string& name, const std::string& bytes) const { WriteBytes(Path(name), bytes); }
  std::string Read(const std::string& name) const { return ReadBytes(Path(name)); }
  void WriteVehicle(const std::string& name, const VehicleData& vehicle) const {
    Write(name, EncodeVehicleFile(vehicle));
  }

  ScratchDirectory directory;
  PosixFileIo io;
  TestWorld testWorld{kToday};
};

}  // namespace vantrell::test_support
