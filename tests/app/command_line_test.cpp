/*
 * Runs the two stages of command-line reading over tables of cases. ParseLongOptions works on the
 * raw arguments: it takes out the dashed options and hands the rest on, in order, as parameters.
 * ParseCommandLine reads such parameters into a StartSwitches the caller has already prepared,
 * changing only what a recognised word asks for. Each case gets a fresh result object, so rows can
 * be added or reordered freely. The last test holds the version text exactly and the usage text by
 * fragments.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

// adapterColour is what colourMode holds before parsing; colourMode and standAlone are what must
// be there afterwards.
struct SwitchCase {
  const char* name;
  std::vector<std::string> parameters;
  bool adapterColour;
  bool colourMode;
  bool standAlone;
};

// Where C and M both appear, the result is that of plain overwriting from last to first: for {"C",
// "M"}, M would set false and then C sets true, so the first word wins.
TEST(ParseCommandLine, SwitchesTakenFromLastToFirst) {
  const SwitchCase cases[] = {
      {"nothing keeps the adapter's choice, colour", {}, true, true, true},
      {"nothing keeps the adapter's choice, mono", {}, false, false, true},
      {"C on a mono terminal", {"C"}, false, true, true},
      {"lower-case m", {"m"}, true, false, true},
      {"C then M: the first wins", {"C", "M"}, false, true, true},
      {"M then C: the first wins", {"M", "C"}, true, false, true},
      {"a slash before C is ignored", {"/C"}, false, false, true},
      {"F alone leaves the palette", {"F"}, false, false, true},
      {"nt", {"nt"}, true, true, false},
      {"NT", {"NT"}, true, true, false},
      {"Nt is not recognised", {"Nt"}, true, true, true},
      {"nT is not recognised", {"nT"}, true, true, true},
      {"/NT is not recognised", {"/NT"}, true, true, true},
      {"other single characters ignored", {"x", "7"}, true, true, true},
      {"nt with M", {"M", "nt"}, true, false, false},
  };
  for (const auto& c : cases) {
    StartSwitches s;
    // Seeded per row, so that rows without C or M show the value left alone: {"F"} starts at false
    // and must still be false.
    s.colourMode = c.adapterColour;
    s.snowCheck = true;
    ParseCommandLine(c.parameters, s);
    EXPECT_EQ(s.colourMode, c.colourMode) << c.name;
    EXPECT_EQ(s.standAlone, c.standAlone) << c.name;
  }
}

// A nullopt vehicleFile means that no word was accepted. An accepted name keeps its spelling and
// directory, and the first of two wins; the extension needs a name before it, so "cars/.VTL" does
// not count.
struct VehicleFileCase {
  std::vector<std::string> parameters;
  std::optional<std::string> vehicleFile;
  bool standAlone;
};

// A word ending in the extension, in any letter case, names the vehicle file
// to start on; the menu shell's words keep their meaning beside it, and
// other words are still ignored.
TEST(ParseCommandLine, AWordEndingInTheExtensionNamesTheVehicleFile) {
  // clang-format off
  const VehicleFileCase cases[] = {
      {{"CAR.VTL"},                   "CAR.VTL",                 true},
      {{"car.vtl"},                   "car.vtl",                 true},
      {{"Car.Vtl", "nt"},             "Car.Vtl",                 false},
      {{"NT", "/home/me/cars/van.VTL"}, "/home/me/cars/van.VTL", false},
      {{"../cars/van.vtl"},           "../cars/van.vtl",         true},
      {{"first.vtl", "second.vtl"},   "first.vtl",               true},
      {{".vtl"},                      std::nullopt,              true},
      {{"cars/.VTL"},                 std::nullopt,              true},
      {{"car.vtl.bak"},               std::nullopt,              true},
      {{"car.csv", "report"},         std::nullopt,              true},
  };
  // clang-format on
  for (const VehicleFileCase& c : cases) {
    // front() needs at least one parameter, so every row here must have one.
    SCOPED_TRACE(c.parameters.front());
    StartSwitches s;
    ParseCommandLine(c.parameters, s);
    EXPECT_EQ(s.vehicleFile, c.vehicleFile);
    EXPECT_EQ(s.standAlone, c.standAlone);
  }
}

TEST(ParseCommandLine, FSwitchesRetraceWaitingOff) {
  StartSwitches s;
  // Set to true first, so the false below can only come from the parser.
  s.snowCheck = true;
  ParseCommandLine({"f"}, s);
  EXPECT_FALSE(s.snowCheck);
}

struct LongCase {
  const char* name;
  std::vector<std::string> arguments;
  LongOptions::Action action;
  std::vector<std::string> parameters;
  std::optional<std::string> printer;
};

// Arguments are taken from left to right: "-h" ahead of the unknown "-x" still gives Help, and
// "--printer" uses up the argument after it, so {"--printer", "out.txt", "M"} leaves only {"M"}.
TEST(ParseLongOptions, ReadBeforeTheSwitches) {
  using A = LongOptions::Action;
  const LongCase cases[] = {
      {"no arguments", {}, A::Run, {}, std::nullopt},
      {"switches pass through in order", {"M", "nt"}, A::Run, {"M", "nt"}, std::nullopt},
      {"--help", {"C", "--help"}, A::Help, {"C"}, std::nullopt},
      {"--version", {"--version"}, A::Version, {}, std::nullopt},
      {"--printer FILE", {"--printer", "out.txt", "M"}, A::Run, {"M"}, "out.txt"},
      {"--printer=FILE", {"--printer=out.txt"}, A::Run, {}, "out.txt"},
      {"--printer without a file", {"--printer"}, A::Error, {}, std::nullopt},
      {"--printer= empty", {"--printer="}, A::Error, {}, std::nullopt},
      {"unknown option", {"--colour"}, A::Error, {}, std::nullopt},
      {"--help with a value", {"--help=x"}, A::Error, {}, std::nullopt},
      {"-h is --help", {"M", "-h"}, A::Help, {"M"}, std::nullopt},
      {"-h before an unknown option", {"-h", "-x"}, A::Help, {}, std::nullopt},
      {"an unknown short option", {"-x"}, A::Error, {}, std::nullopt},
      {"-h with more letters", {"-hx"}, A::Error, {}, std::nullopt},
      {"a short option after a file", {"car.vtl", "-v"}, A::Error, {}, std::nullopt},
      {"a lone dash is a parameter", {"-"}, A::Run, {"-"}, std::nullopt},
      {"a bare double dash is a parameter", {"--"}, A::Run, {"--"}, std::nullopt},
      {"a vehicle file is a parameter", {"nt", "dir/car.vtl"}, A::Run, {"nt", "dir/car.vtl"}, std::nullopt},
  };
  for (const auto& c : cases) {
    const LongOptions o = ParseLongOptions(c.arguments);
    EXPECT_EQ(o.action, c.action) << c.name;
    // An error must carry some message, but its wording is left open.
    if (c.action == A::Error) {
      EXPECT_FALSE(o.error.empty()) << c.name;
      continue;
    }
    // Only a Run result has its parameters and printer file compared; for Help and Version the
    // action alone decides.
    if (c.action != A::Run) continue;
    EXPECT_EQ(o.parameters, c.parameters) << c.name;
    EXPECT_EQ(o.printerFile, c.printer) << c.name;
  }
}

// The program is version 1.1; the help names the months it holds and the two
// versions of the file it writes.
TEST(CommandLineTexts, VersionAndTheMonthsInTheHelp) {
  EXPECT_EQ(VersionText(), "Vantrell V1.1\n");
  const std::string usage = UsageText("vantrell");
  // The first fragment contains a line break, so rewrapping that sentence of the help fails here
  // even if its words stay the same.
  for (const char* text : {"from January 1975\nto December 2074.", "lie in 1975 to 2014",
                           "Vantrell V1.0 file", "Vantrell V1.1 file", "months up to December 2074"}) {
    EXPECT_NE(usage.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace vantrell
