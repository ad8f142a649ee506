// The chart command writes the printed chart with LF for CR LF, or the
// picture, of the range asked for.
#include <gtest/gtest.h>

#include <string>

#include "cli/command_harness.h"
#include "printing/print_harness.h"
#include "report/chart_report.h"
#include "report/chart_svg.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;

// Writes the print fixture's vehicle to a scratch file, runs the chart command on it for each
// measure, once as text and once with --svg, and compares the output with what ChartReport and
// ChartSvg give for the same vehicle in memory. The text is compared after this helper drops each
// CR that stands right before an LF; any other CR stays, even one that ends the text.
std::string WithLineFeeds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

class ChartCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { commands.WriteVehicle("CAR.VTL", fixture.app.vehicle); }
  test_support::PrintHarness fixture{CommandHarness::kToday};  // January to May 1987
  CommandHarness commands;
};

TEST_F(ChartCommandTest, TextAndPictureOfEachMeasureOverTheRangeAsked) {
  struct Case {
    const char* measure;
    ChartMeasure chart;
  };
  const Case cases[] = {{"cost", ChartMeasure::Cost},
                        {"cost-per-mile", ChartMeasure::CostPerMile},
                        {"mpg", ChartMeasure::MilesPerGallon},
                        {"miles", ChartMeasure::Miles}};
  const VehicleData& vehicle = fixture.app.vehicle;
  for (const Case& c : cases) {
    // Without --from and --to the command is expected to cover the months with data, so the
    // expected report takes that range.
    const ReportRange whole{vehicle.firstDataMonth, vehicle.lastDataMonth};
    const auto text = commands.Run({"chart", c.measure, "@CAR.VTL"});
    EXPECT_EQ(text.status, 0) << c.measure << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out,
              WithLineFeeds(ChartReport({vehicle, whole, CommandHarness::kToday, {}}, c.chart).bytes))
        << c.measure;

    // With data from January 1987, first + 1 and first + 2 are February and March, the months
    // passed as --from and --to. The casts are there because braces refuse a narrowing conversion
    // from the int sum.
    const ReportRange part{static_cast<MonthIndex>(whole.first + 1),
                           static_cast<MonthIndex>(whole.first + 2)};
    const auto svg =
        commands.Run({"chart", c.measure, "@CAR.VTL", "--svg", "--from", "1987-02", "--to", "1987-03"});
    EXPECT_EQ(svg.status, 0) << c.measure << svg.err;
    EXPECT_EQ(svg.out, ChartSvg(vehicle, part, c.chart)) << c.measure;
  }
}

}  // namespace
}  // namespace vantrell
