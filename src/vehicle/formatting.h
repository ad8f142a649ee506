#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// Lays a fixed-point value out on a picture mask ("###,###.##"): '#' is a
// digit position, the first '.' the decimal point, anything else a literal
// that shows only between digits. The integer part is value / divisor and the
// fraction value % divisor, truncated to the mask's decimal places. A
// negative value (NO_VALUE) gives blanks; a value too wide for the mask gives
// the overflow text. Only the first 20 characters of the mask count. A
// divisor below 1 is taken as 1.
std::string FormatNumber(std::int64_t value, int divisor, std::string_view mask);

// The masks the screens, reports and commands lay their numbers on.
// clang-format off
inline constexpr std::string_view kMoneyMask          = "###,###.##";   // dollars and cents
inline constexpr std::string_view kDollarMask         = " ###,###.##";  // the same, with room for AddDollarSign
inline constexpr std::string_view kShortMoneyMask     = "##,###.##";    // a field one place narrower
inline constexpr std::string_view kWholeDollarsMask   = "##,###";
inline constexpr std::string_view kMilesMask          = "###,###.#";    // miles, or miles per gallon, in tenths
inline constexpr std::string_view kGallonsMask        = "###,###";
inline constexpr std::string_view kShareMask          = "###.#";        // a percentage in tenths
inline constexpr std::string_view kMilesPerGallonMask = "###.#";
// A printed report's columns are ten places wide: its miles and gallons
// keep the places of their tenths.
inline constexpr std::string_view kMilesColumnMask    = "###,###.# ";
inline constexpr std::string_view kGallonsColumnMask  = "###,###   ";
// Sums of many years, and of several vehicles.
inline constexpr std::string_view kMonthCountMask     = "#,###";
inline constexpr std::string_view kWideWholeMask      = "###,###,###";  // miles or gallons, whole
inline constexpr std::string_view kWideMilesMask      = "###,###,###.#";
inline constexpr std::string_view kWideMoneyMask      = "###,###,###.##";
inline constexpr std::string_view kCostPerMileMask    = "###.##";
inline constexpr std::string_view kCostPerDayMask     = "####.##";
// clang-format on

// True when FormatNumber lays value on mask without the overflow text.
bool FitsMask(std::int64_t value, int divisor, std::string_view mask);

// A sum or average of money (cents) on a summary, which may pass what its
// mask holds although the figure is exact: on mask when it fits; else in
// whole dollars, rounded, as "$1,914,083" right-aligned in the mask's width,
// or in up to roomLeft more positions (the text is then longer, and starts
// that much further left); else the overflow text. wholeDollars tells that
// the figure lost its cents, so the page can say so. In a currency with a
// code the whole amount has no sign (" 1,914,083"): the code stands in the
// heading, and the missing cents tell the figure apart.
struct SummaryMoney {
  std::string text;
  bool wholeDollars = false;
};
SummaryMoney FitSummaryMoney(std::int64_t cents, std::string_view mask, std::size_t roomLeft,
                             const VehicleUnits& units = VehicleUnits{});

// Puts '$' in the blank just before the first non-blank character.
std::string AddDollarSign(std::string_view text);

// The text without its leading blanks.
std::string TrimLeft(std::string_view text);

// The decimal digits of n right-aligned in width characters with leading
// zeros, a negative n's sign before them ("-05" for -5 and 3); all the
// digits when n is wider.
std::string ZeroPad(std::int64_t n, int width);

// value / 10^decimals written out in full, without a picture: the integer
// digits, then, for decimals above 0, '.' and exactly that many fraction
// digits ("12.50" for 1250 and 2, "0.5" for 5 and 1, "7" for 7 and 0).
// value is not negative; decimals is taken as 0 to 9.
std::string FixedPointText(std::int64_t value, int decimals);

// "Mar. 1987"; nine blanks for a negative month.
std::string ShortMonthText(int m);

// "March 1987"; empty for a negative month.
std::string LongMonthText(int m);

// The three-letter name of month of year 0..11 (0 is January).
std::string_view ShortMonthName(int monthOfYear);

// The full name of month of year 0..11 (0 is January), at most 9 characters.
std::string_view LongMonthName(int monthOfYear);

}  // namespace vantrell
