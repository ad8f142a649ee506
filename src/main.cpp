// Vantrell: the running costs of one vehicle, month by month.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/ncurses_terminal.h"
#include "platform/terminal_session.h"

namespace {

constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace vantrell;
  const std::string programName = argc > 0 && argv[0] != nullptr ? argv[0] : "vantrell";
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

  const LongOptions options = ParseLongOptions(arguments);
  switch (options.action) {
    case LongOptions::Action::Help: std::fputs(UsageText(programName).c_str(), stdout); return 0;
    case LongOptions::Action::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case LongOptions::Action::Error:
      std::fprintf(stderr, "%s: %s (try --help)\n", programName.c_str(), options.error.c_str());
      return kExitUsage;
    case LongOptions::Action::Run: break;
  }
  if (!StandardStreamsAreTerminals()) {
    std::fprintf(stderr, "%s: needs a terminal: standard input and output must both be one\n",
                 programName.c_str());
    return kExitUsage;
  }

  try {
    NcursesTerminal terminal;
    App app(terminal);
    app.printerFile = options.printerFile;
    StartUp(app, options.parameters, terminal.HasColours(), SystemDate());
    try {
      RunApplication(app);
    } catch (const TerminalHangup&) {
      // Nothing can be shown or asked any more.
      return 1;
    }
  } catch (const TerminalUnavailable& e) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), e.what());
    return kExitUsage;
  } catch (const std::exception& e) {
    // The terminal is back in its normal state by now.
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), e.what());
    return 1;
  }
  return 0;
}
