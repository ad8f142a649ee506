#include "vehicle/formatting.h"

#include <algorithm>
#include <array>
#include <concepts>

namespace vantrell {

namespace {

constexpr std::size_t kMaxMaskLength = 20;
constexpr int kMaxDigits = 20;            // of a 64-bit number
constexpr int kMaxFixedPointDigits = 10;  // of a 32-bit number
constexpr int kMaxDecimals = kMaxFixedPointDigits - 1;
static_assert(kMaxFixedPointLength == kMaxFixedPointDigits + 1, "all the digits and the point");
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

// Room for the digits of any number, so that formatting one allocates
// nothing of its own.
using DigitBuffer = std::array<char, kMaxDigits>;

// Writes the decimal digits of n so that they end just before end; returns
// where they start. A 32-bit n takes shorter divisions than a 64-bit one.
template <std::unsigned_integral Number>
char* PutDigitsBefore(char* end, Number n) {
  do {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return end;
}

// The digits of n with leading zeros up to width digits (wider n keeps all
// of its digits), held in buffer. width is at most kMaxDigits.
std::string_view PaddedDigits(std::uint64_t n, int width, DigitBuffer& buffer) {
  char* const end = buffer.data() + buffer.size();
  char* first = PutDigitsBefore(end, n);
  while (end - first < width) *--first = '0';
  return {first, end};
}

// |n|, also for the most negative 64-bit number.
std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

std::size_t MonthOfYear(int m) { return static_cast<std::size_t>(m % 12); }

std::string YearText(int m) { return ZeroPad(kFirstYear + m / 12, 4); }

}  // namespace

std::string FormatNumber(std::int64_t value, int divisor, std::string_view mask) {
  std::string result(mask.substr(0, kMaxMaskLength));
  if (value < 0) return std::string(result.size(), ' ');
  if (divisor < 1) divisor = 1;

  DigitBuffer wholeBuffer;
  const std::string_view digits = PaddedDigits(static_cast<std::uint64_t>(value / divisor), 0, wholeBuffer);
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
  DigitBuffer fractionBuffer;
  const std::string_view fraction =
      PaddedDigits(static_cast<std::uint64_t>(value % divisor), FractionDigits(divisor), fractionBuffer);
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
  // As std::to_string gives it with zeros in front; a negative number, which
  // no caller passes, keeps its sign behind the zeros as it always did.
  std::array<char, kMaxDigits + 1> buffer;  // the digits and a sign
  char* const end = buffer.data() + buffer.size();
  char* first = PutDigitsBefore(end, Magnitude(n));
  if (n < 0) *--first = '-';
  // Zeros in front within the buffer, so that the text is made at once;
  // only a width past it takes them apart.
  while (end - first < width && first != buffer.data()) *--first = '0';
  const std::ptrdiff_t moreZeros = width - (end - first);
  if (moreZeros <= 0) return std::string(first, end);
  std::string text(static_cast<std::size_t>(moreZeros), '0');
  text.append(first, end);
  return text;
}

char* PutFixedPoint(char* out, std::uint32_t value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // Built from the right: the fraction digits, the point, then the integer,
  // which has at least its one digit.
  std::array<char, kMaxFixedPointLength> text;
  char* const end = text.data() + text.size();
  char* first = end;
  for (int i = 0; i < decimals; ++i) {
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  if (decimals > 0) *--first = '.';
  first = PutDigitsBefore(first, value);
  return std::copy(first, end, out);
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
