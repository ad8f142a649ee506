/*
 * Checks that a local time becomes a fixed-width text with weekday, date and twelve-hour clock.
 */
#include "files/time_stamp_text.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(TimeStampTextTest, TwelveHourClockAndTwoDigitFields) {
  struct Case {
    const char* label;
    LocalTimeStamp time;
    const char* text;
  };
  // The sixth number is the weekday, with Sunday as 0. Hours 0 and 12 both show as 12, hour 13 as
  // 01, and the year keeps two digits, so 2105 gives "05".
  const Case cases[] = {
      {"midnight is 12 A", {1980, 1, 1, 0, 0, 2}, "Tue 01-Jan-80 12:00A"},
      {"one in the morning", {1999, 12, 31, 1, 5, 5}, "Fri 31-Dec-99 01:05A"},
      {"eleven in the morning", {2000, 2, 29, 11, 59, 2}, "Tue 29-Feb-00 11:59A"},
      {"noon is 12 P", {2026, 6, 7, 12, 0, 0}, "Sun 07-Jun-26 12:00P"},
      {"one in the afternoon", {2014, 10, 4, 13, 30, 6}, "Sat 04-Oct-14 01:30P"},
      {"last minute of the day", {2105, 3, 9, 23, 59, 1}, "Mon 09-Mar-05 11:59P"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeStampText(c.time), c.text) << c.label;
    EXPECT_EQ(TimeStampText(c.time).size(), 20u) << c.label;
  }
}

}  // namespace
}  // namespace vantrell
