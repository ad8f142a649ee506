#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "vehicle/vehicle_data.h"

namespace vantrell {

std::string FormatNumber(std::int64_t value, int divisor, std::string_view mask);
std::string AddDollarSign(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string ZeroPad(std::int64_t n, int width);
std::string ShortMonthText(int m);
std::string LongMonthText(int m);

}  // namespace vantrell
