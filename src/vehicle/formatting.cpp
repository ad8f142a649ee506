#include "vehicle/formatting.h"

#include <algorithm>
#include <array>

#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr std::size_t kMaxMaskLength = 20;
constexpr int kMaxDecimals = 9;
constexpr std::string_view kOverflowText = " Overflow       ";

constexpr std::array<std::string_view, 12> kShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> kLongMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A divisor of 100 gives two fraction digits, 10 one; 1 gives one as well
// (always "0"), so a mask with a point still gets a digit after it.
int FractionDigits(int divisor) {
  int digits = 0;
  for (int d = divisor; d >= 10; d /= 10) ++digits;
  return digits == 0 ? 1 : digits;
}

std::size_t MonthOfYear(int m) { return static_cast<std::size_t>(m % 12); }

std::string YearText(int m) { return ZeroPad(kFirstYear + m / 12, 4); }

}  // namespace

std::string FormatNumber(std::int64_t value, int divisor, std::string_view mask) {
  std::string result(mask.substr(0, kMaxMaskLength));
  if (value < 0) return std::string(result.size(), ' ');
  if (divisor < 1) divisor = 1;

  const std::string digits = std::to_string(value / divisor);
  const std::size_t point = std::min(result.find('.'), result.size());

  // Integer part, right-aligned against the point; once the digits are used
  // up every position further left is blank, separators included.
  std::size_t remaining = digits.size();
  for (std::size_t pos = point; pos-- > 0;) {
    if (remaining == 0) {
      result[pos] = ' ';
    } else if (result[pos] == '#') {
      result[pos] = digits[--remaining];
    }
  }
  if (remaining > 0) {
    // Cut to the mask's length; a mask longer than the text gets all of it.
    return std::string(kOverflowText.substr(0, result.size()));
  }

  // Fraction part: the fraction digits take the positions after the point
  // whatever the mask holds there; further '#' become zeros; extra fraction
  // digits are dropped (truncated, never rounded).
  const std::string fraction = ZeroPad(value % divisor, FractionDigits(divisor));
  std::size_t next = 0;
  for (std::size_t pos = point + 1; pos < result.size(); ++pos) {
    if (next < fraction.size()) {
      result[pos] = fraction[next++];
    } else if (result[pos] == '#') {
      result[pos] = '0';
    }
  }
  return result;
}

bool FitsMask(std::int64_t value, int divisor, std::string_view mask) {
  if (value < 0) return true;
  mask = mask.substr(0, kMaxMaskLength);
  const std::size_t point = std::min(mask.find('.'), mask.size());
  const auto positions = static_cast<std::size_t>(std::count(mask.begin(), mask.begin() + point, '#'));
  return std::to_string(value / std::max(divisor, 1)).size() <= positions;
}

SummaryMoney FitSummaryMoney(std::int64_t cents, std::string_view mask, std::size_t roomLeft,
                             const VehicleUnits& units) {
  if (FitsMask(cents, 100, mask)) return {FormatNumber(cents, 100, mask), false};
  const std::int64_t dollars = (cents + 50) / 100;
  for (std::size_t width = mask.size(); width <= mask.size() + roomLeft; ++width) {
    // Groups of three digits from the right, one place kept for the sign.
    std::string wholeMask(width - 1, '#');
    for (std::size_t i = 3; i < wholeMask.size(); i += 4) wholeMask[wholeMask.size() - 1 - i] = ',';
    if (wholeMask.front() == ',') wholeMask.front() = ' ';
    if (!FitsMask(dollars, 1, wholeMask)) continue;
    std::string text = " " + FormatNumber(dollars, 1, wholeMask);
    return {WithCurrencySign(text, units), true};
  }
  return {FormatNumber(cents, 100, mask), false};
}

std::string AddDollarSign(std::string_view text) {
  std::string result(text);
  const std::size_t first = result.find_first_not_of(' ');
  if (first != std::string::npos && first > 0) result[first - 1] = '$';
  return result;
}

std::string TrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first));
}

std::string ZeroPad(std::int64_t n, int width) {
  std::string text = std::to_string(n);
  const std::size_t digitsFrom = n < 0 ? 1 : 0;  // after the sign
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(digitsFrom, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text;
}

std::string FixedPointText(std::int64_t value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // At least one digit before the point.
  std::string text = ZeroPad(value, decimals + 1);
  if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  return text;
}

std::string_view ShortMonthName(int monthOfYear) {
  return kShortMonthNames[static_cast<std::size_t>(((monthOfYear % 12) + 12) % 12)];
}

std::string_view LongMonthName(int monthOfYear) {
  return kLongMonthNames[static_cast<std::size_t>(((monthOfYear % 12) + 12) % 12)];
}

std::string ShortMonthText(int m) {
  if (m < 0) return std::string(9, ' ');
  return std::string(kShortMonthNames[MonthOfYear(m)]) + ". " + YearText(m);
}

std::string LongMonthText(int m) {
  if (m < 0) return {};
  return std::string(kLongMonthNames[MonthOfYear(m)]) + " " + YearText(m);
}

}  // namespace vantrell
