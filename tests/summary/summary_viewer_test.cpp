#include "summary/summary_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/status_line.h"
#include "screen/drawing.h"
#include "summary/summary_pages.h"
#include "support/app_harness.h"
#include "support/screen_text.h"
#include "ui/keyboard.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;

constexpr Key K(ScanCode s) { return Key{0, s}; }
const Key kEnter = Key{13, ScanCode::Enter};
const Key kEsc = Key{27, ScanCode::Esc};

// What a page saw when it started.
struct Visit {
  int page;
  std::string row1;  // the status row it was handed
  int cursorRow;
  int cursorColumn;
  std::int64_t expenseSum;  // of category 1, from the shared totals
};

// Stand-ins for the four pages with the contract of summary_pages.h: each
// notes what it was given, sets lastTopic (page 4 to the fuel and mileage
// grid, as the business use page does) and reads keys until one of the
// summary exit set.
class SummaryViewerTest : public test_support::AppTest {
 protected:
  SummaryViewerTest() {
    app.vehicle.currentMonth = 200;
    InitNewVehicle(app.vehicle);
    app.vehicle.fileLoaded = true;
    app.vehicle.fileName = "CAR";
    app.vehicle.description = "Blue Estate";
    FillRect(app.console.screen, 1, 1, 1, Screen::kColumns, 0x70, ' ');
    DrawStatusLine(app);
    // Page numbers count from 1 but the table counts from 0. The lambda copies n because the loop
    // variable has changed or gone by the time the viewer calls it.
    for (int n = 1; n <= kSummaryPageCount; ++n) {
      pages[static_cast<std::size_t>(n - 1)] = [this, n](App& a) { return Page(a, n); };
    }
  }

  ScanCode Page(App& a, int n) {
    Screen& screen = a.console.screen;
    std::string row1;
    for (const Cell& cell : a.statusRow) row1 += static_cast<char>(cell.ch);
    // Taken before anything is drawn below, so the cursor and totals are those the viewer left.
    // The row text comes from statusRow, not from the screen.
    visits.push_back({n, row1, screen.cursorRow, screen.cursorColumn, a.rangeTotals.fieldSum[6]});
    for (int c = 1; c <= Screen::kColumns; ++c)
      screen.At(1, c) = a.statusRow[static_cast<std::size_t>(c - 1)];
    // The page's own digit fills its area, so in a kept frame a page cannot be mistaken for the
    // desktop shading behind the dialog.
    FillRect(screen, 2, 1, 23, Screen::kColumns, 0x17, static_cast<std::uint8_t>('0' + n));
    // Page 4 leaves the same topic as page 1. A viewer that worked out the current page from
    // lastTopic while paging would go from 4 to 2 on PgUp, where the cases below expect 5.
    a.lastTopic = n == 4 ? Topic::FuelAndMileage : static_cast<Topic>(n);
    // Keys outside the exit set are used up here and never reach the viewer.
    for (;;) {
      const Key key = GetKey(a.console);
      if (kSummaryExitKeys.Contains(key.scan)) return key.scan;
    }
  }

  std::vector<int> PagesVisited() const {
    std::vector<int> numbers;
    for (const Visit& v : visits) numbers.push_back(v.page);
    return numbers;
  }

  // All keys are queued before the viewer starts, and the pages and the range dialog read from
  // that one queue in turn. A script therefore has to hold the dialog's keys between F4 and the
  // page's next key, and finish with a key that ends the viewer.
  ScanCode Run(const std::vector<Key>& keys) {
    for (const Key& k : keys) terminal.Press(k);
    return ShowSummaries(app, pages);
  }

  SummaryPages pages;
  // In order of showing; a page drawn again after the F4 dialog counts as a new visit.
  std::vector<Visit> visits;
};

TEST_F(SummaryViewerTest, PagesAndKeys) {
  struct Case {
    const char* name;
    Topic lastTopic;
    // The page remembered from before. It decides the start only when lastTopic is not one of the
    // first three topics: with FuelAndMileage and 3 here the viewer opens page 1, with Description
    // and 3 it opens page 3.
    int summaryPage;
    std::vector<Key> keys;
    std::vector<int> visited;
    ScanCode result;
    int pageAfter;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"the fuel page of lastTopic 1", Topic::FuelAndMileage, 3, {kEsc}, {1}, ScanCode::Esc, 1},
      {"the expense page of lastTopic 2", Topic::MonthlyExpenses, 1, {K(ScanCode::F6)}, {2}, ScanCode::F6, 2},
      {"the depreciation page of lastTopic 3", Topic::BackgroundInfo, 1, {K(ScanCode::F10)}, {3}, ScanCode::F10, 3},
      {"another topic keeps the page shown last", Topic::Description, 3, {kEsc}, {3}, ScanCode::Esc, 3},
      {"PgDn on page 1 shows page 5", Topic::FuelAndMileage, 1, {K(ScanCode::PgDn), kEsc}, {1, 5}, ScanCode::Esc, 5},
      {"PgUp on page 3 shows page 4", Topic::BackgroundInfo, 1, {K(ScanCode::PgUp), kEsc}, {3, 4}, ScanCode::Esc, 4},
      {"PgUp on page 4 shows page 5", Topic::Description, 4, {K(ScanCode::PgUp), kEsc}, {4, 5}, ScanCode::Esc, 5},
      {"PgUp on page 5 shows page 1", Topic::Description, 5, {K(ScanCode::PgUp), kEsc}, {5, 1}, ScanCode::Esc, 1},
      {"PgUp steps up through every page", Topic::FuelAndMileage, 1,
       {K(ScanCode::PgUp), K(ScanCode::PgUp), K(ScanCode::PgUp), K(ScanCode::PgUp), K(ScanCode::PgUp), kEsc},
       {1, 2, 3, 4, 5, 1},
       ScanCode::Esc, 1},
      {"PgDn steps down through every page", Topic::MonthlyExpenses, 1,
       {K(ScanCode::PgDn), K(ScanCode::PgDn), K(ScanCode::PgDn), K(ScanCode::PgDn), K(ScanCode::PgDn), kEsc},
       {2, 1, 5, 4, 3, 2},
       ScanCode::Esc, 2},
      {"keys outside the exit set stay with the page", Topic::MonthlyExpenses, 1,
       {K(ScanCode::Down), K(ScanCode::F5), K(ScanCode::F1), K(ScanCode::F6)}, {2}, ScanCode::F6, 2},
      {"F4 with Esc draws the same page afresh", Topic::MonthlyExpenses, 1, {K(ScanCode::F4), kEsc, K(ScanCode::F10)}, {2, 2},
       ScanCode::F10, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The cases share one fixture, so keys left by a failed case would otherwise feed the next
    // one.
    terminal.keys.clear();
    visits.clear();
    app.lastTopic = c.lastTopic;
    app.summaryPage = c.summaryPage;
    // In the F4 case the Esc goes to the dialog and the F10 to the redrawn page, hence two visits
    // to page 2 and F10 as the result.
    EXPECT_EQ(Run(c.keys), c.result) << c.name;
    EXPECT_EQ(PagesVisited(), c.visited) << c.name;
    EXPECT_EQ(app.summaryPage, c.pageAfter) << c.name;
    EXPECT_TRUE(terminal.keys.empty()) << c.name << ": the viewer ended before its last key";
  }
}

TEST_F(SummaryViewerTest, HeaderLineForThePagesAndTheFileLineAfter) {
  // Months count from 0 at January 1975: 146 = 12 * 12 + 2 is the third month of 1987.
  app.vehicle.summaryFirstMonth = 146;  // March 1987
  app.vehicle.summaryLastMonth = 157;   // February 1988
  Run({K(ScanCode::PgUp), kEsc});
  ASSERT_EQ(visits.size(), 2u);
  // 2 + 11 + 32 + 11 + 22 + 2 = 80 columns, with the range text starting at offset 56.
  const std::string header = std::string(2, ' ') + "Blue Estate" + std::string(32, ' ') + "Summary of " +
                             "Mar. 1987 to Feb. 1988" + std::string(2, ' ');
  ASSERT_EQ(header.size(), 80u);
  for (const Visit& v : visits) {
    EXPECT_EQ(v.row1, header) << "page " << v.page;
    EXPECT_EQ(v.cursorRow, 25) << "page " << v.page;
    EXPECT_EQ(v.cursorColumn, 80) << "page " << v.page;
  }
  // The header takes the colours row 1 had.
  EXPECT_EQ(app.console.screen.At(1, 50).attr, 0x70);
  // Leaving puts the current-file line back, as the status row too.
  EXPECT_TRUE(test_support::RowContains(app.console.screen, 1, "Current file is CAR - Blue Estate"));
  // statusRow counts from 0 and screen columns from 1, so index 30 is column 31.
  EXPECT_EQ(app.statusRow[30], app.console.screen.At(1, 31));
}

TEST_F(SummaryViewerTest, TotalsAreComputedOverTheSummaryRangeOnEntry) {
  // Month 10 lies just before the range 11 to 12 and month 12 is its last. A sum of 700 shows that
  // the end is included; 1200 would mean that the earlier month had leaked in.
  app.vehicle.months[10].expense[0] = 500;
  app.vehicle.months[12].expense[0] = 700;
  RecomputeAll(app.vehicle);
  app.vehicle.summaryFirstMonth = 11;
  app.vehicle.summaryLastMonth = 12;
  Run({kEsc});
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0].expenseSum, 700);
}

TEST_F(SummaryViewerTest, F4AsksForTheRangeOverTheDesktopAndRecomputesOnEnter) {
  app.vehicle.months[0].expense[0] = 500;
  app.vehicle.months[13].expense[0] = 700;
  RecomputeAll(app.vehicle);
  // The old range holds only the 500 and the new one, months 12 to 13, only the 700, so the sum
  // tells which range the totals were computed over.
  app.vehicle.summaryFirstMonth = 0;
  app.vehicle.summaryLastMonth = 0;
  app.lastTopic = Topic::MonthlyExpenses;
  // From: January 1975, year up to 1976. To: year up to 1976, month up to
  // February.
  Run({K(ScanCode::F4), K(ScanCode::Right), K(ScanCode::Up), K(ScanCode::Right), K(ScanCode::Right),
       K(ScanCode::Up), K(ScanCode::Left), K(ScanCode::Up), kEnter, kEsc});

  // The dialog at (7, 13) over rows 2..24 of desktop.
  const ColourScheme& s = app.console.scheme;
  bool found = false;
  for (const Screen& frame : terminal.frames) {
    if (!test_support::RowContains(frame, 8, "Specify a range of months to analyze:")) continue;
    found = true;
    // Shading at both corners shows that the page's digits were covered before the dialog was
    // drawn.
    EXPECT_EQ(frame.At(2, 1).ch, kDesktopShade);
    EXPECT_EQ(frame.At(2, 1).attr, s.attrDesktop);
    EXPECT_EQ(frame.At(24, 80).ch, kDesktopShade);
    EXPECT_EQ(RowText(frame, 7, 13, 13), "╔");
    break;
  }
  EXPECT_TRUE(found);

  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(app.vehicle.summaryFirstMonth, 12);
  EXPECT_EQ(app.vehicle.summaryLastMonth, 13);
  EXPECT_EQ(visits[0].expenseSum, 500);
  EXPECT_EQ(visits[1].expenseSum, 700);
  EXPECT_EQ(visits[1].row1.substr(56, 22), "Jan. 1976 to Feb. 1976");
}

TEST_F(SummaryViewerTest, F4WithEscKeepsRangeAndTotals) {
  app.vehicle.months[3].expense[0] = 900;
  RecomputeAll(app.vehicle);
  app.vehicle.summaryFirstMonth = 0;
  app.vehicle.summaryLastMonth = 5;
  // The keys raise the From month and year, which would give month 13 if kept. The first Esc drops
  // these edits, the second ends the redrawn page.
  Run({K(ScanCode::F4), K(ScanCode::Up), K(ScanCode::Right), K(ScanCode::Up), kEsc, kEsc});
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(app.vehicle.summaryFirstMonth, 0);
  EXPECT_EQ(app.vehicle.summaryLastMonth, 5);
  EXPECT_EQ(visits[1].expenseSum, 900);
  EXPECT_EQ(visits[1].row1, visits[0].row1);
}

// A report prompt cancelled on a vehicle without data leaves the range at
// no month: the viewer shows no header line and no figures.
TEST_F(SummaryViewerTest, ARangeOfNoMonthShowsNoHeader) {
  // With an expense on record, the missing sum below can only come from the range, not from an
  // empty vehicle.
  app.vehicle.months[0].expense[0] = 500;
  RecomputeAll(app.vehicle);
  app.vehicle.summaryFirstMonth = NO_MONTH;
  app.vehicle.summaryLastMonth = NO_MONTH;
  Run({kEsc});
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_NE(visits[0].row1.find("Current file is CAR"), std::string::npos);
  EXPECT_EQ(visits[0].row1.find("Summary of"), std::string::npos);
  EXPECT_EQ(visits[0].expenseSum, NO_VALUE);
  EXPECT_EQ(app.rangeTotals.averageCostPerDay, NO_VALUE);
}

}  // namespace
}  // namespace vantrell
