#include "files/time_stamp_text.h"

#include <array>
#include <string_view>

#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

std::string TimeStampText(const LocalTimeStamp& time) {
  const int weekday = time.weekday >= 0 && time.weekday < 7 ? time.weekday : 0;
  const int month = time.month >= 1 && time.month <= 12 ? time.month : 1;
  // The month's three letters are the start of its short month text; the
  // year of that month index does not matter.
  const std::string monthName = ShortMonthText(static_cast<int>(month - 1)).substr(0, 3);
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  std::string text(kDayNames[static_cast<std::size_t>(weekday)]);
  text += ' ';
  text += ZeroPad(time.day, 2);
  text += '-';
  text += monthName;
  text += '-';
  text += ZeroPad(((time.year % 100) + 100) % 100, 2);
  text += ' ';
  text += ZeroPad(hour12, 2);
  text += ':';
  text += ZeroPad(time.minute, 2);
  text += time.hour < 12 ? 'A' : 'P';
  return text;
}

}  // namespace vantrell
