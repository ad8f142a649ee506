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
    {"help", "", "show this help and exit"},
    {"version", "", "show the version and exit"},
}};

// The switches of ParseCommandLine, as --help and the manual list them.
struct SwitchSpec {
  std::string_view words;  // the switch and its other spellings, ", " between them
  std::string_view help;
};
inline constexpr std::array<SwitchSpec, 4> kSwitchSpecs = {{
    {"C", "use the colour palettes"},
    {"M", "use the monochrome palettes"},
    {"F", "accepted for compatibility; has no effect"},
    {"nt, NT", "started by a menu shell: no title screen"},
}};

LongOptions ParseLongOptions(const std::vector<std::string>& arguments);

// The short form of the manual page that --help shows.
std::string UsageText(const std::string& programName);
std::string VersionText();

// The switches of the original command line: "C" colour, "M" mono, "F" no
// retrace waiting, "nt"/"NT" started by the menu shell. The parameters are
// taken from the last to the first, so the one written first wins.
struct StartSwitches {
  bool colourMode = true;
  bool snowCheck = false;
  bool standAlone = true;
};

void ParseCommandLine(const std::vector<std::string>& parameters, StartSwitches& switches);

}  // namespace vantrell
