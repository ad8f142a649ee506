// The report text on its own: the page heading's date and page numbers,
// and a request that stops a report at one of its checks.
#include <gtest/gtest.h>

#include <string>

#include "report/report_kinds.h"
#include "report/report_writer.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

constexpr CalendarDate kToday{2026, 12, 22};

// The page text of the date line ends in column 79 while its numbers have
// two digits, and moves left just enough to end in column 80 when they
// have three.
TEST(ReportTextTest, PageNumbersOfThreeDigitsStayWithinEightyColumns) {
  const struct {
    int page;
    int pages;
    const char* text;
    std::size_t length;
  } cases[] = {
      {1, 2, "P.  1 of  2", 79},
      {99, 99, "P. 99 of 99", 79},
      {99, 100, "P. 99 of 100", 80},
      {100, 120, "P. 100 of 120", 80},
  };
  VehicleData vehicle;
  InitNewVehicle(vehicle);
  for (const auto& c : cases) {
    const ReportRequest request{vehicle, {}, kToday, {}};
    ReportWriter out(request);
    PrintPageHeading(out, c.page, c.pages, "Title", NO_MONTH, NO_MONTH);
    const std::size_t start = out.bytes.find("\r\n\r\n") + 4;
    const std::string line = out.bytes.substr(start, out.bytes.find("\r\n", start) - start);
    EXPECT_EQ(line.size(), c.length) << c.text;
    EXPECT_TRUE(line.ends_with(c.text)) << line;
    EXPECT_EQ(line.substr(0, 9), "22-Dec-26") << "the date stays";
  }
}

// A vehicle with a little of everything in 1990: mileage, fuel, expenses
// and a purchase.
void FillVehicle(VehicleData& v) {
  constexpr MonthIndex kJanuary1990 = 180;
  v.currentMonth = kJanuary1990 + 5;
  InitNewVehicle(v);
  v.description = "Test car";
  v.purchasePrice = 1500000;
  v.purchaseDate = kJanuary1990;
  v.purchaseOdometer = 1000;
  for (int m = 0; m < 6; ++m) {
    MonthRecord& month = v.months[static_cast<std::size_t>(kJanuary1990 + m)];
    month.odometer = 1000 + 5000 * (m + 1);
    month.classMiles = {3000, 2000, NO_VALUE, NO_VALUE};
    month.gallons = 20;
    month.expense[0] = 4000 + 100 * m;
    month.expense[7] = 1500;
  }
  RecomputeAll(v);
}

// Stopped at its n-th check, each report gives what it made before that
// check and says it was stopped (the fuel and mileage report checks once
// more after its last form feed, so a stop there still says so); never
// stopped, it runs to its last form feed. The depreciation schedule has no
// checks.
TEST(ReportTextTest, AStopRequestEndsTheTextAtThatCheck) {
  VehicleData vehicle;
  FillVehicle(vehicle);
  const ReportRange range{vehicle.firstDataMonth, vehicle.lastDataMonth};
  for (const ReportKind& kind : kReportKinds) {
    SCOPED_TRACE(kind.name);
    const ReportRange kindRange = kind.usage == ReportUsage::MonthRange ? range : ReportRange{};
    int checks = 0;
    const ReportText whole = kind.text({vehicle, kindRange, kToday, [&checks] {
                                          ++checks;
                                          return false;
                                        }});
    EXPECT_FALSE(whole.stopped);
    ASSERT_FALSE(whole.bytes.empty());
    EXPECT_EQ(whole.bytes.back(), '\f');
    EXPECT_EQ(kind.text({vehicle, kindRange, kToday, {}}).bytes, whole.bytes) << "no callback, no stop";
    EXPECT_EQ(checks == 0, kind.usage == ReportUsage::Purchase);
    std::size_t previous = 0;
    for (int n = 1; n <= checks; ++n) {
      int asked = 0;
      const ReportText cut = kind.text({vehicle, kindRange, kToday, [&asked, n] { return ++asked == n; }});
      EXPECT_TRUE(cut.stopped) << "check " << n;
      EXPECT_EQ(asked, n) << "nothing is asked after the stop";
      EXPECT_TRUE(whole.bytes.starts_with(cut.bytes)) << "check " << n;
      EXPECT_GE(cut.bytes.size(), previous) << "check " << n;
      previous = cut.bytes.size();
    }
  }
}

TEST(ReportTextTest, KindsAreFoundByTheirNamesOnly) {
  for (const ReportKind& kind : kReportKinds) EXPECT_EQ(FindReportKind(kind.name), &kind) << kind.name;
  EXPECT_EQ(FindReportKind("Fuel"), nullptr);
  EXPECT_EQ(FindReportKind(""), nullptr);
  EXPECT_EQ(ReportKindNames(), "fuel, expense, fuel-summary, expense-summary, depreciation or business-use");
}

}  // namespace
}  // namespace vantrell
