/*
 * Writes a month number as YYYY-MM and reads it back, checking the form first and the calendar
 * after it, so that each fault has its own message. For 1987-03 the number is 12 * 12 + 3 - 1 =
 * 146, and 146 / 12 and 146 % 12 + 1 lead back to year 12 and month 3.
 */
#include "vehicle/year_month.h"

#include <algorithm>

#include "system/outside_text.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string YearMonthText(MonthIndex m) {
  return ZeroPad(kFirstYear + m / 12, 4) + "-" + ZeroPad(m % 12 + 1, 2);
}

bool ReadYearMonth(std::string_view given, MonthIndex& month, std::string& what) {
  const std::string_view text = WithoutBlanks(given);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const bool written = text.size() == 7 && text[4] == '-' &&
                       std::all_of(text.begin(), text.begin() + 4, isDigit) && isDigit(text[5]) &&
                       isDigit(text[6]);
  // Text of the wrong form gets month 0, so the one range test below catches it together with a
  // month such as 13.
  const int monthOfYear = written ? (text[5] - '0') * 10 + (text[6] - '0') : 0;
  if (monthOfYear < 1 || monthOfYear > 12) {
    what = std::string(1, '"').append(OutsideText(given)).append("\" is not a month written YYYY-MM");
    return false;
  }
  const int year = std::stoi(std::string(text.substr(0, 4)));
  const int index = (year - kFirstYear) * 12 + monthOfYear - 1;
  // Tested as an int before the cast: a year such as 9999 gives a number too large for the 16 bits
  // of MonthIndex.
  if (index < 0 || index >= kMonthCount) {
    what = "month " + std::string(text) + " is outside the calendar (" + YearMonthText(0) + " to " +
           YearMonthText(kLastMonth) + ")";
    return false;
  }
  month = static_cast<MonthIndex>(index);
  return true;
}

}  // namespace vantrell
