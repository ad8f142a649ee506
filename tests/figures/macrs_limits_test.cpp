#include "figures/macrs_limits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantrell {
namespace {

// The published limits, one line a year after the header: the year placed
// in service, then the first, second, third and each later year's limit in
// whole dollars.
std::vector<std::vector<int>> PublishedRows() {
  std::ifstream in(VANTRELL_FIXTURES "/data/passenger-auto-limits.csv");
  std::vector<std::vector<int>> rows;
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "year_placed_in_service,first_year,second_year,third_year,each_later_year");
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<int> row;
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) row.push_back(std::stoi(field));
    EXPECT_EQ(row.size(), 5u) << line;
    rows.push_back(row);
  }
  return rows;
}

TEST(MacrsLimitsTest, TableHoldsEveryPublishedYear) {
  const auto published = PublishedRows();
  ASSERT_FALSE(published.empty());
  EXPECT_EQ(published.front()[0], kFirstMacrsYear);
  EXPECT_EQ(published.back()[0], LastMacrsYear());
  for (const std::vector<int>& row : published) {
    for (int yearOfService = 1; yearOfService <= 6; ++yearOfService) {
      const int column = yearOfService < 4 ? yearOfService : 4;
      EXPECT_EQ(MacrsLimit(row[0], yearOfService), row[static_cast<std::size_t>(column)] * 100)
          << row[0] << ", year of service " << yearOfService;
    }
  }
  // Before the first year, none; after the last, the last year's.
  EXPECT_EQ(MacrsLimit(kFirstMacrsYear - 1, 1), std::nullopt);
  EXPECT_EQ(MacrsLimit(LastMacrsYear() + 5, 2), published.back()[2] * 100);
}

}  // namespace
}  // namespace vantrell
