#pragma once
#include <optional>
#include <string>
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

LongOptions ParseLongOptions(const std::vector<std::string>& arguments);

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
