#include "app/show_summaries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/start_up.h"
#include "files/vehicle_file_harness.h"
#include "support/app_harness.h"
#include "support/screen_text.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowContains;

// Months count from January 1975 as 0: 15 years * 12 = 180.
constexpr MonthIndex kJanuary1990 = 180;

// The summaries as the main menu and F6 open them, over the real pages: a
// vehicle with three months of expenses and miles in 1990.
class SummariesTest : public test_support::AppTest {
 protected:
  SummariesTest() {
    StartUp(app, {"nt"}, true);
    VehicleData& v = app.vehicle;
    InitNewVehicle(v);
    v.fileLoaded = true;
    v.fileName = "CAR";
    v.description = "Blue Estate";
    v.purchasePrice = 2000000;
    v.purchaseDate = kJanuary1990;
    v.purchaseOdometer = 100000;
    for (int i = 0; i < 3; ++i) {
      MonthRecord& month = v.months[static_cast<std::size_t>(kJanuary1990 + i)];
      month.odometer = 100000 + 10000 * (i + 1);
      month.gallons = 40;
      month.expense[0] = 5000 * (i + 1);
    }
    RecomputeAll(v);
    app.printerFile = (scratch.path() / "printer.txt").string();
  }

  std::string Printed() const {
    std::ifstream in(*app.printerFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  test_support::ScratchDirectory scratch;
};

TEST_F(SummariesTest, PgUpStepsThroughThePagesUnderTheHeaderLine) {
  app.lastTopic = Topic::FuelAndMileage;
  terminal.PressScan(ScanCode::PgUp);
  terminal.PressScan(ScanCode::PgUp);
  terminal.PressScan(ScanCode::Esc);
  EXPECT_EQ(ShowSummaries(app), ScanCode::Esc);

  const char* titles[] = {"Summary of Mileage and Fuel Economy", "Expenses by Category",
                          "Depreciation Schedule"};
  // Three keys were asked for, so frames 0 to 2 hold the fuel, expense and depreciation pages in
  // the order PgUp reaches them.
  for (std::size_t page = 0; page < 3; ++page) {
    const Screen& shown = terminal.frames.at(page);
    EXPECT_TRUE(RowContains(shown, 3, titles[page])) << "page " << page + 1;
    EXPECT_EQ(test_support::RowText(shown, 1, 3, 13), "Blue Estate") << "page " << page + 1;
    EXPECT_EQ(test_support::RowText(shown, 1, 46, 78), "Summary of Jan. 1990 to Mar. 1990")
        << "page " << page + 1;
  }
  // The fuel page shows the range's miles: 3,000.0 over three months.
  EXPECT_TRUE(RowContains(terminal.frames.at(0), 9, "3,000.0"));
  // The depreciation page is the topic now, and the file line is back.
  EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo);
  EXPECT_TRUE(RowContains(app.console.screen, 1, "Current file is CAR - Blue Estate"));
}

TEST_F(SummariesTest, F5PrintsThePageSummaryOverTheRangeShownAndLeavesThePage) {
  app.lastTopic = Topic::MonthlyExpenses;
  terminal.PressScan(ScanCode::F5);
  terminal.Type("p");
  terminal.PressScan(ScanCode::Esc);
  EXPECT_EQ(ShowSummaries(app), ScanCode::Esc);

  const std::string printed = Printed();
  EXPECT_NE(printed.find("Operating Expense Summary"), std::string::npos);
  EXPECT_NE(printed.find("January 1990 to March 1990"), std::string::npos);
  EXPECT_NE(printed.find("300.00"), std::string::npos) << "the fuel category's total";
  // The page comes back as it was before printing, its top row saying
  // where the report went until the next key.
  const Screen& before = terminal.frames.front();
  const Screen& after = terminal.frames.back();
  EXPECT_TRUE(RowContains(after, 1, "The report was appended to " + *app.printerFile));
  for (int r = 2; r <= Screen::kRows; ++r)
    EXPECT_EQ(test_support::RowText(after, r), test_support::RowText(before, r)) << r;
  EXPECT_FALSE(RowContains(app.console.screen, 1, "The report was appended"));
}

TEST_F(SummariesTest, F4NarrowsTheRangeForEveryPage) {
  app.lastTopic = Topic::FuelAndMileage;
  // "to" month down from March to January: a range of January 1990 alone.
  terminal.PressScan(ScanCode::F4);
  // Right twice moves from the first field of the range to the "to" month; Down twice then takes
  // it from 182 to 180.
  terminal.PressScan(ScanCode::Right);
  terminal.PressScan(ScanCode::Right);
  terminal.PressScan(ScanCode::Down);
  terminal.PressScan(ScanCode::Down);
  terminal.Type("\r");
  terminal.PressScan(ScanCode::PgUp);
  terminal.PressScan(ScanCode::F10);
  EXPECT_EQ(ShowSummaries(app), ScanCode::F10);

  EXPECT_EQ(app.vehicle.summaryFirstMonth, kJanuary1990);
  EXPECT_EQ(app.vehicle.summaryLastMonth, kJanuary1990);
  // F4, two Rights, two Downs and Enter are keys 0 to 5, so frame 6 is the fuel page waiting for
  // PgUp and frame 7 the expense page waiting for F10.
  const Screen& fuel = terminal.frames.at(6);
  EXPECT_EQ(test_support::RowText(fuel, 1, 46, 78), "Summary of Jan. 1990 to Jan. 1990");
  EXPECT_TRUE(RowContains(fuel, 9, "1,000.0"));
  EXPECT_TRUE(RowContains(terminal.frames.at(7), 3, "Expenses by Category"));
}

// A new file's summaries follow the months as they are typed in, and
// clearing one, until the user chooses a range with F4; that range then
// stays however the data grows.
TEST(NewFileSummaryRange, FollowsTheMonthsWithDataUntilChosen) {
  test_support::AppHarness harness;  // December 2026
  App& app = harness.app;
  ScriptedTerminal& terminal = harness.terminal;
  StartUp(app, {"nt"}, true);
  VehicleData& v = app.vehicle;
  InitNewVehicle(v);
  v.fileLoaded = true;
  v.fileName = "NEW";
  app.lastTopic = Topic::MonthlyExpenses;
  constexpr MonthIndex kMarch2026 = (2026 - 1975) * 12 + 2;
  // What a grid does with a typed value.
  auto enter = [&](MonthIndex m, std::int32_t cents) {
    v.months[static_cast<std::size_t>(m)].expense[0] = cents;
    std::int32_t reading = NO_VALUE;
    RecomputeMonth(v, m, reading);
  };
  auto header = [&](std::vector<Key> keys) {
    terminal.frames.clear();
    for (const Key& key : keys) terminal.Press(key);
    terminal.PressScan(ScanCode::F10);
    ShowSummaries(app);
    return test_support::RowText(terminal.frames.back(), 1, 46, 78);
  };
  EXPECT_EQ(header({}), "Summary of Dec. 2026 to Dec. 2026") << "no data yet";
  for (MonthIndex m = kMarch2026; m < kMarch2026 + 4; ++m) enter(m, 1000);
  EXPECT_EQ(header({}), "Summary of Mar. 2026 to Jun. 2026") << "March to June entered";
  enter(kMarch2026 + 3, NO_VALUE);
  EXPECT_EQ(header({}), "Summary of Mar. 2026 to May. 2026") << "June cleared";
  // F4, the "to" month up by one: March to June.
  const Key f4{0, ScanCode::F4};
  const Key right{0, ScanCode::Right};
  const Key up{0, ScanCode::Up};
  const Key enterKey{13, ScanCode::Enter};
  EXPECT_EQ(header({f4, right, right, up, enterKey}), "Summary of Mar. 2026 to Jun. 2026") << "chosen";
  enter(kMarch2026 + 6, 1000);
  enter(kMarch2026 - 1, 1000);
  EXPECT_EQ(header({}), "Summary of Mar. 2026 to Jun. 2026") << "the chosen range stays";
  // A file loaded afresh opens on its months with data again.
  InitNewVehicle(v);
  v.fileLoaded = true;
  v.months[static_cast<std::size_t>(kMarch2026)].expense[0] = 1000;
  RecomputeAll(v);
  enter(kMarch2026 + 1, 1000);
  EXPECT_EQ(header({}), "Summary of Mar. 2026 to Apr. 2026") << "after a load";
}

}  // namespace
}  // namespace vantrell
