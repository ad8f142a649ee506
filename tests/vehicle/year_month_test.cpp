/*
 * Checks that month numbers and their YYYY-MM text convert both ways across the whole calendar,
 * and that malformed or out-of-range text is refused with an exact message.
 */
#include "vehicle/year_month.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell {
namespace {

TEST(YearMonth, EveryMonthOfTheCalendarReadsBackAsWritten) {
  EXPECT_EQ(YearMonthText(0), "1975-01");
  // Months count from 0 at January 1975: 146 = 12 * 12 + 2, twelve years on and the third month.
  EXPECT_EQ(YearMonthText(146), "1987-03");
  EXPECT_EQ(YearMonthText(kLastMonth), "2074-12");
  for (int m = 0; m < kMonthCount; ++m) {
    MonthIndex read = NO_MONTH;
    std::string what;
    ASSERT_TRUE(ReadYearMonth(YearMonthText(static_cast<MonthIndex>(m)), read, what)) << m << ": " << what;
    EXPECT_EQ(read, m);
  }
}

TEST(YearMonth, BlanksAroundAreAllowedAndFaultsQuoteTheTextAsGiven) {
  struct Case {
    std::string text;
    int month;  // -1 when refused
    std::string what;
  };
  // 180 is (1990 - 1975) * 12 + 0. Malformed text is quoted with its blanks; a month out of range
  // is named without them.
  const Case cases[] = {
      {" 1990-01\t", 180, ""},
      {"1990-13", -1, "\"1990-13\" is not a month written YYYY-MM"},
      {"1990-00", -1, "\"1990-00\" is not a month written YYYY-MM"},
      {" 1990-1 ", -1, "\" 1990-1 \" is not a month written YYYY-MM"},
      {"1990/01", -1, "\"1990/01\" is not a month written YYYY-MM"},
      {"+990-01", -1, "\"+990-01\" is not a month written YYYY-MM"},
      {"", -1, "\"\" is not a month written YYYY-MM"},
      {"1974-12", -1, "month 1974-12 is outside the calendar (1975-01 to 2074-12)"},
      {" 2075-01 ", -1, "month 2075-01 is outside the calendar (1975-01 to 2074-12)"},
  };
  for (const Case& c : cases) {
    MonthIndex month = NO_MONTH;
    std::string what;
    EXPECT_EQ(ReadYearMonth(c.text, month, what), c.month >= 0) << c.text;
    if (c.month >= 0) {
      EXPECT_EQ(month, c.month) << c.text;
    }
    // Compared for accepted text too, where the message must still be empty.
    EXPECT_EQ(what, c.what) << c.text;
  }
}

}  // namespace
}  // namespace vantrell
