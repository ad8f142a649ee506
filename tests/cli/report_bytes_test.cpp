// Every report of the sample vehicle and of a vehicle with forty years of
// months is byte for byte the text kept in tests/fixtures/reports: as the
// printer gets it from the print menu (code page 437 as UTF-8, CR LF, form
// feeds), as the report routine makes it alone, and as the report command
// writes it (LF for CR LF). The fixtures
// were taken from the program as it printed them; a change to any report's
// layout shows here as the line that moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_harness.h"
#include "context/app.h"
#include "printing/print_menu.h"
#include "report/report_kinds.h"
#include "screen/colour_scheme.h"
#include "storage/vehicle_file.h"
#include "support/app_harness.h"
#include "terminal/scripted_terminal.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;
using test_support::ReadBytes;

const std::string kFixtures = std::string(VANTRELL_FIXTURES) + "/reports/";

struct FixtureVehicle {
  const char* name;  // of the fixtures: NAME-KIND.txt
  std::string path;
  const char* fileName;  // as the heading names a vehicle without description
};

const FixtureVehicle kVehicles[] = {
    {"sample", std::string(VANTRELL_EXAMPLES) + "/SAMPLE.VTL", "SAMPLE"},
    {"forty", kFixtures + "FORTY.VTL", "FORTY"},
};

struct ReportKindCase {
  const char* kind;
  int menuItem;           // its line on the print menu
  const char* printKeys;  // after Enter on that line
};

// Over the data range: Enter at the range prompt, then P; the depreciation
// summary asks for no range.
const ReportKindCase kKinds[] = {
    {"fuel", 1, "\rP"},         {"expense", 2, "\rP"},
    {"fuel-summary", 4, "\rP"}, {"expense-summary", 5, "\rP"},
    {"depreciation", 6, "P"},   {"business-use", 7, "\rP"},
};

std::string FixtureName(const FixtureVehicle& vehicle, const ReportKindCase& kind) {
  return kFixtures + vehicle.name + "-" + kind.kind + ".txt";
}

std::string WithLineFeeds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Where two texts first part, as the line of each: a failure shows the line
// that changed instead of a whole report. Empty when they are the same.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const auto lineAround = [at](const std::string& text) {
    const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    return text.substr(start, text.find('\n', at) - start);
  };
  const auto lineNumber =
      std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
  return "line " + std::to_string(lineNumber) + ": expected \"" + lineAround(expected) + "\", got \"" +
         lineAround(actual) + "\" (" + std::to_string(expected.size()) + " against " +
         std::to_string(actual.size()) + " bytes)";
}

// The report's text as the report routine makes it alone, on the same day.
std::string MadeAlone(const FixtureVehicle& vehicle, const ReportKindCase& kind) {
  auto loaded = std::make_unique<VehicleData>();
  ReadCurrentMonth(*loaded, CommandHarness::kToday);
  InitNewVehicle(*loaded);
  PosixFileIo io;
  if (!ReadVehicleFile(io, vehicle.path, *loaded).Loaded()) return "<not loaded>";
  RecomputeAll(*loaded);
  loaded->fileName = vehicle.fileName;
  const ReportKind& report = *FindReportKind(kind.kind);
  const ReportRange range = report.usage == ReportUsage::MonthRange
                                ? ReportRange{loaded->firstDataMonth, loaded->lastDataMonth}
                                : ReportRange{};
  const ReportText text = report.text({*loaded, range, CommandHarness::kToday, {}});
  return text.stopped ? "<stopped>" : text.bytes;
}

// The report printed from the print menu to a printer file, on the day the
// command harness's clock tells, the vehicle loaded as the load command
// does.
std::string PrintedFromTheMenu(const FixtureVehicle& vehicle, const ReportKindCase& kind,
                               const std::string& printerFile) {
  test_support::AppHarness harness(CommandHarness::kToday);
  App& app = harness.app;
  ScriptedTerminal& terminal = harness.terminal;
  terminal.keepFrames = false;  // a long report shows many frames, and none is looked at
  ReadCurrentMonth(app.vehicle, CommandHarness::kToday);
  InitNewVehicle(app.vehicle);
  if (!ReadVehicleFile(harness.world.files, vehicle.path, app.vehicle).Loaded()) return "<not loaded>";
  RecomputeAll(app.vehicle);
  app.vehicle.fileName = vehicle.fileName;
  app.vehicle.fileLoaded = true;
  app.printerFile = printerFile;
  app.printMenuItem = kind.menuItem;
  terminal.Type("\r");
  terminal.Type(kind.printKeys);
  terminal.PressScan(ScanCode::Esc);  // leaves the menu
  bool redraw = true;
  PrintMenu(app, redraw);
  return ReadBytes(printerFile);
}

TEST(ReportBytesTest, EveryReportIsTheFixturesText) {
  for (const FixtureVehicle& vehicle : kVehicles) {
    CommandHarness commands;
    commands.Write(std::string(vehicle.fileName) + ".VTL", ReadBytes(vehicle.path));
    for (const ReportKindCase& kind : kKinds) {
      const std::string name = std::string(vehicle.name) + " " + kind.kind;
      const std::string expected = ReadBytes(FixtureName(vehicle, kind));
      ASSERT_FALSE(expected.empty()) << name << ": no fixture";
      EXPECT_EQ(FirstDifference(expected, MadeAlone(vehicle, kind)), "") << name << ": made alone";
      const std::string printerFile = commands.Path(std::string(kind.kind) + ".printed");
      EXPECT_EQ(FirstDifference(expected, PrintedFromTheMenu(vehicle, kind, printerFile)), "")
          << name << ": printed";
      const test_support::CommandRun run =
          commands.Run({"report", kind.kind, "@" + std::string(vehicle.fileName) + ".VTL"});
      EXPECT_EQ(run.status, 0) << name << ": " << run.err;
      EXPECT_EQ(FirstDifference(WithLineFeeds(expected), run.out), "") << name << ": report command";
    }
  }
}

}  // namespace
}  // namespace vantrell
