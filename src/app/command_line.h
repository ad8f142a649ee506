#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// What the long options of the Unix command line ask for. They are read
// before the single-character switches; whatever is not a long option is
// left for ParseCommandLine.
struct LongOptions {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string error;                       // for Action::Error
  std::optional<std::string> printerFile;  // --printer FILE
  std::vector<std::string> parameters;     // everything else, in order
};

// The long options the program takes: the parser, --help and the manual
// page all follow this one list, and a test holds the manual to it.
struct LongOptionSpec {
  std::string_view name;   // without the leading "--"
  std::string_view value;  // the value's name, empty for none
  std::string_view help;
};
inline constexpr std::array<LongOptionSpec, 3> kLongOptionSpecs = {{
    {"printer", "FILE", "append printed reports to FILE instead of the print spooler"},
    {"help", "", "show this help and exit (-h is the same)"},
    {"version", "", "show the version and exit"},
}};

// The switches of ParseCommandLine, as --help and the manual list them.
struct SwitchSpec {
  std::string_view words;  // the switch and its other spellings, ", " between them
  std::string_view help;
};
inline constexpr std::array<SwitchSpec, 5> kSwitchSpecs = {{
    {"C", "use the colour palettes"},
    {"M", "use the monochrome palettes"},
    {"F", "accepted for compatibility; has no effect"},
    {"nt, NT", "started by a menu shell: no title screen"},
    {"FILE.VTL", "open that vehicle file at start, or offer to create it"},
}};

LongOptions ParseLongOptions(const std::vector<std::string>& arguments);

// The one line of usage that a usage error shows, and --help begins with.
std::string UsageSynopsis(const std::string& programName);

// The short form of the manual page that --help shows.
std::string UsageText(const std::string& programName);
std::string VersionText();

// The switches of the original command line: "C" colour, "M" mono, "F" no
// retrace waiting, "nt"/"NT" started by the menu shell; and a vehicle file to
// start on, a word ending in ".VTL" in any letter case. The parameters are
// taken from the last to the first, so the one written first wins; other
// words are ignored.
struct StartSwitches {
  bool colourMode = true;
  bool snowCheck = false;
  bool standAlone = true;
  std::optional<std::string> vehicleFile;
};

// True for a parameter that names a vehicle file: a name, with or without
// its directory, and the extension ".VTL" in any letter case.
bool NamesVehicleFile(std::string_view parameter);

void ParseCommandLine(const std::vector<std::string>& parameters, StartSwitches& switches);

}  // namespace vantrell
