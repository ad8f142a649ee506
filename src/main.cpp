// Vantrell: the running costs of one vehicle, month by month.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/start_up.h"
#include "cli/command.h"
#include "cli/command_world.h"
#include "context/app.h"
#include "storage/recovery_copy.h"
#include "system/clock.h"
#include "system/cp437.h"
#include "system/file_io.h"
#include "system/output_sink.h"
#include "system/outside_text.h"
#include "system/printer_stream.h"
#include "terminal/ncurses_terminal.h"
#include "terminal/terminal_session.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFileProblem = 1;

// Standard error may have gone with the terminal; then nobody reads this.
void ReportRecoveryCopy(const std::string& programName, const std::string& path) {
  std::fprintf(stderr, "%s: unsaved changes were kept in %s\n", programName.c_str(),
               vantrell::OutsidePath(path).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantrell;
  const std::string programName = argc > 0 && argv[0] != nullptr ? argv[0] : "vantrell";
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

  // A command is named before any option is read, so that its options are
  // its own.
  // The files, directories, clock and printer of the whole run.
  SystemWorld world;
  if (!arguments.empty() && IsCommandName(arguments.front())) {
    StreamSink out(stdout);
    StreamSink err(stderr);
    CommandWorld command{world, out, err};
    return RunCommand(arguments, command, programName.substr(programName.rfind('/') + 1));
  }

  const LongOptions options = ParseLongOptions(arguments);
  switch (options.action) {
    case LongOptions::Action::Help:
      std::fputs(UsageText(programName).c_str(), stdout);
      std::fputs("\n", stdout);
      std::fputs(CommandUsageText(programName).c_str(), stdout);
      return 0;
    case LongOptions::Action::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case LongOptions::Action::Error:
      std::fprintf(stderr, "%s: %s\n%s", programName.c_str(), options.error.c_str(),
                   UsageSynopsis(programName).c_str());
      return kExitUsage;
    case LongOptions::Action::Run: break;
  }
  // A printer file that cannot take the reports would only be found out at
  // the first print, after the work of a session; it is checked (without
  // being made) before the screen starts.
  if (options.printerFile) {
    if (const std::optional<std::string> problem = PrinterFileProblem(*options.printerFile)) {
      std::fprintf(stderr, "%s: --printer %s: %s\n", programName.c_str(), options.printerFile->c_str(),
                   problem->c_str());
      return kExitFileProblem;
    }
  }
  if (!StandardStreamsAreTerminals()) {
    std::fprintf(stderr, "%s: needs a terminal: standard input and output must both be one\n",
                 programName.c_str());
    return kExitUsage;
  }

  int endingSignal = 0;
  int exitStatus = 0;
  std::optional<std::string> recoveryCopy;
  try {
    NcursesTerminal terminal;
    App app(terminal, world);
    app.printerFile = options.printerFile;
    const StartSwitches switches = StartUp(app, options.parameters, terminal.HasColours());
    try {
      RunApplication(app, switches.vehicleFile);
    } catch (const TerminalHangup& hangup) {
      // Nothing can be shown or asked any more (the terminal went away, or
      // the user quit at the request to enlarge it): keep unsaved changes
      // in a copy beside the file, then end.
      endingSignal = hangup.signal;
      exitStatus = 1;
      recoveryCopy = SaveRecoveryCopy(app.vehicle, app.world.files, app.world.directories);
    }
  } catch (const TerminalUnavailable& e) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), e.what());
    return kExitUsage;
  } catch (const std::exception& e) {
    // The terminal is back in its normal state by now.
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), e.what());
    return 1;
  }
  // Only now, with the terminal put back, can the user read it.
  if (recoveryCopy) ReportRecoveryCopy(programName, *recoveryCopy);
  if (endingSignal != 0) EndWithSignal(endingSignal);
  return exitStatus;
}
