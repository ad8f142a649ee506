#pragma once
#include <string>

#include "system/directory_search.h"

namespace vantrell {

// A file's time stamp as the file list shows it, 20 characters:
// "Tue 01-Jan-80 12:00A" (day name, day, month, two-digit year, the hour on
// the 12-hour clock, minutes, A or P).
std::string TimeStampText(const LocalTimeStamp& time);

}  // namespace vantrell
