#include "figures/mileage_rates.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/month_index.h"

namespace vantrell {
namespace {

using test_support::Month;

// "18.5" as tenths of a cent; -1 for text that is no such rate.
std::int32_t Tenths(const std::string& cents) {
  if (cents.empty()) return 0;
  std::int32_t whole = 0;
  std::size_t i = 0;
  for (; i < cents.size() && cents[i] != '.'; ++i) {
    if (cents[i] < '0' || cents[i] > '9') return -1;
    whole = whole * 10 + (cents[i] - '0');
  }
  std::int32_t tenth = 0;
  if (i < cents.size()) {
    if (cents.size() != i + 2 || cents[i + 1] < '0' || cents[i + 1] > '9') return -1;
    tenth = cents[i + 1] - '0';
  }
  return whole * 10 + tenth;
}

// The published table, one line a row after its header: from_month, the
// rate, the rate beyond 15,000 miles, then the quoted source (the first
// three fields are never quoted).
std::vector<std::vector<std::string>> PublishedRows() {
  std::ifstream in(VANTRELL_FIXTURES "/data/irs-business-mileage-rates.csv");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "from_month,cents_per_mile,cents_per_mile_beyond_15000,source");
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (int f = 0; f < 3; ++f) {
      const std::size_t comma = line.find(',', start);
      fields.push_back(line.substr(start, comma - start));
      start = comma + 1;
    }
    rows.push_back(fields);
  }
  return rows;
}

TEST(MileageRatesTest, TableHoldsEveryPublishedRowInOrder) {
  const auto published = PublishedRows();
  const auto table = MileageRates();
  ASSERT_EQ(table.size(), published.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::vector<std::string>& row = published[i];
    const MileageRate& rate = table[i];
    char from[8];
    std::snprintf(from, sizeof from, "%04d-%02d", rate.year, rate.month);
    EXPECT_EQ(from, row[0]) << "row " << i;
    EXPECT_EQ(rate.rate, Tenths(row[1])) << row[0];
    EXPECT_EQ(rate.beyondTierRate, Tenths(row[2])) << row[0];
    // Two tiers exactly until 1990.
    EXPECT_EQ(rate.Tiered(), rate.year < 1990) << row[0];
  }
  EXPECT_EQ(LastMileageRateYear(), table.back().year);
}

TEST(MileageRatesTest, EachMonthTakesTheRowInForce) {
  struct Case {
    MonthIndex month;
    std::int32_t rate;
    std::int32_t beyond;
  };
  const Case cases[] = {
      {Month(1975, 1), 150, 100},  // the first month of the calendar
      {Month(1989, 12), 255, 110}, {Month(1990, 1), 260, 0},
      {Month(1999, 3), 325, 0},  // the last month before the April change
      {Month(1999, 4), 310, 0},    {Month(2005, 8), 405, 0},
      {Month(2005, 9), 485, 0},    {Month(2022, 6), 585, 0},
      {Month(2022, 7), 625, 0},    {Month(2026, 12), 725, 0},
      {Month(2074, 12), 725, 0},  // after the table: its last row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MileageRateFor(c.month).rate, c.rate) << c.month;
    EXPECT_EQ(MileageRateFor(c.month).beyondTierRate, c.beyond) << c.month;
  }
}

TEST(MileageRatesTest, RatesReadAsTheIrsWritesThem) {
  EXPECT_EQ(RateText(725), "72.5");
  EXPECT_EQ(RateText(560), "56");
  EXPECT_EQ(RateText(110), "11");
}

}  // namespace
}  // namespace vantrell
