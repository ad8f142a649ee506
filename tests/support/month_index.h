#pragma once
// The month number of a calendar month, for test cases written as dates.
#include "vehicle/vehicle_data.h"

namespace vantrell::test_support {

// month 1 is January.
constexpr MonthIndex Month(int year, int month) {
  return static_cast<MonthIndex>((year - kFirstYear) * 12 + month - 1);
}

}  // namespace vantrell::test_support
