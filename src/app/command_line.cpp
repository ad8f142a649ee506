#include "app/command_line.h"

#include <cctype>

#include "files/vehicle_file_version.h"

namespace vantrell {

LongOptions ParseLongOptions(const std::vector<std::string>& arguments) {
  LongOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      options.parameters.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "help" && !value) {
      options.action = LongOptions::Action::Help;
      return options;
    }
    if (name == "version" && !value) {
      options.action = LongOptions::Action::Version;
      return options;
    }
    if (name == "printer") {
      if (!value) {
        if (i + 1 >= arguments.size()) {
          options.action = LongOptions::Action::Error;
          options.error = "option '--printer' needs a file name";
          return options;
        }
        value = arguments[++i];
      }
      if (value->empty()) {
        options.action = LongOptions::Action::Error;
        options.error = "option '--printer' needs a file name";
        return options;
      }
      options.printerFile = *value;
      continue;
    }
    options.action = LongOptions::Action::Error;
    options.error = (name == "help" || name == "version")
                        ? "option '--" + name + "' takes no value"
                        : "unknown option '" + arg + "'";
    return options;
  }
  return options;
}

std::string UsageText(const std::string& programName) {
  const std::string first = std::to_string(kFirstYear);
  const std::string last = std::to_string(kLastYear);
  const std::string lastOfV10 = std::to_string(kFirstYear + kVehicleFileV10.monthCount / 12 - 1);
  const std::string v10(kVehicleFileV10.programLine);
  const std::string v11(kVehicleFileV11.programLine);
  return "Usage: " + programName + " [--printer FILE] [C|M] [F] [nt]\n"
         "Keeps the running costs of a vehicle, month by month, from January " + first + "\n"
         "to December " + last + ".\n"
         "\n"
         "  C               use the colour palettes\n"
         "  M               use the monochrome palettes\n"
         "  F               accepted for compatibility; has no effect\n"
         "  nt, NT          started by a menu shell: no title screen\n"
         "  --printer FILE  append printed reports to FILE instead of the print spooler\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "\n"
         "A vehicle whose months and purchase date all lie in " + first + " to " + lastOfV10 + " is\n"
         "written as a " + v10 + " file, which every reader of those files reads; a\n"
         "vehicle with a later month or purchase date is written as a " + v11 + " file,\n"
         "of the same layout with months up to December " + last + ".\n"
         "\n"
         "Needs a terminal of at least 80 columns and 25 lines.\n"
         "\n"
         "Environment:\n"
         "  ESCDELAY        how many milliseconds a lone Esc waits for the rest of a\n"
         "                  key's sequence (default 40; 100 when SSH_CONNECTION or\n"
         "                  SSH_TTY is set)\n";
}

std::string VersionText() { return "Vantrell V1.1\n"; }

void ParseCommandLine(const std::vector<std::string>& parameters, StartSwitches& switches) {
  switches.standAlone = true;
  for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
    const std::string& p = *it;
    if (p.size() == 1) {
      switch (std::toupper(static_cast<unsigned char>(p[0]))) {
        case 'C': switches.colourMode = true; break;
        case 'M': switches.colourMode = false; break;
        case 'F': switches.snowCheck = false; break;
        default: break;
      }
    } else if (p == "nt" || p == "NT") {
      switches.standAlone = false;
    }
  }
}

}  // namespace vantrell
