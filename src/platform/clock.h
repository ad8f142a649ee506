#pragma once

namespace vantrell {

struct CalendarDate {
  int year = 1975;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Today's date in local time.
CalendarDate SystemDate();

}  // namespace vantrell
