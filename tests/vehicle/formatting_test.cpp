/*
 * Checks how stored integers become text: numbers laid on masks, sums that give up their cents
 * when they grow too wide, dollar signs, zero padding, plain decimals and month names. Numbers
 * with decimals are held as whole counts of their smallest unit, so 123456 with a divisor of 100
 * reads as 1,234.56. Tables of inputs and expected strings drive the tests, and a failure prints
 * the case's name or its input. Some functions are also checked in a chain: AddDollarSign gets a
 * result of FormatNumber, and FormatNumber followed by TrimLeft has to agree with FixedPointText.
 */
#include "vehicle/formatting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vantrell {
namespace {

struct FormatCase {
  const char* name;
  std::int64_t value;
  // Splits the value into a whole part and a remainder: 123456 by 100 gives 1234 and 56. The case
  // with 0 expects it to count as 1.
  int divisor;
  const char* mask;
  std::string expected;
};

// Makes the padding countable in an expected text: Blanks(6) and "0.05" fill the ten columns of
// "###,###.##".
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The result is as wide as the mask, up to twenty characters, and the overflow text is fitted to
// that width: seven columns give " Overfl", three give " Ov". A comma without a digit to its left
// turns blank, so 100 on "###,###" has four blanks in front. Fraction digits are cut and not
// rounded: 199 by 100 on "###.#" gives 1.9. They are the digits of the remainder, not of a true
// quotient: 149 by 150 on "#.##" gives 0.14. The negative values in the table come out as blanks.
TEST(FormatNumber, LaysValuesOnMasks) {
  // clang-format off
  const FormatCase cases[] = {
      {"money", 123456, 100, "###,###.##", Blanks(2) + "1,234.56"},
      {"cents only", 5, 100, "###,###.##", Blanks(6) + "0.05"},
      {"zero", 0, 100, "##,###.##", Blanks(5) + "0.00"},
      {"blank value", -1, 100, "###,###.##", Blanks(10)},
      {"largest that fits", 99999999, 100, "###,###.##", "999,999.99"},
      {"one too many digits", 100000000, 100, "###,###.##", " Overflow "},
      {"distance", 1234, 10, "###,###.#", Blanks(4) + "123.4"},
      {"distance full width", 999999, 10, "###,###.#", " 99,999.9"},
      {"second fraction digit dropped", 7, 100, "###,###.#", Blanks(6) + "0.0"},
      {"gallons", 25, 1, "###,###", Blanks(5) + "25"},
      {"gallons overflow", 1234567, 1, "###,###", " Overfl"},
      {"whole dollars", 256000, 100, "#,###", "2,560"},
      {"percentage", 123, 10, "###.#", " 12.3"},
      {"percentage overflow", 12345, 10, "###.#", " Over"},
      {"trailing mask blank kept", 5, 10, "###,###.# ", Blanks(6) + "0.5 "},
      {"room for a dollar sign", 1234567, 100, " ###,###.##", Blanks(2) + "12,345.67"},
      // Further cases.
      {"separator only between digits", 100, 1, "###,###", Blanks(4) + "100"},
      {"separator after fourth digit", 1000, 1, "###,###", Blanks(2) + "1,000"},
      {"all integer positions", 100000, 1, "###,###", "100,000"},
      {"zero tenths", 0, 10, "###,###.#", Blanks(6) + "0.0"},
      {"divisor one with a point", 5, 1, "###.#", Blanks(2) + "5.0"},
      {"divisor below one taken as one", 5, 0, "###", Blanks(2) + "5"},
      {"fraction not rounded", 199, 100, "###.#", Blanks(2) + "1.9"},
      {"other blank value", -2147483647 - 1, 100, "##,###.##", Blanks(9)},
      {"32-bit limit in money", 2147483647, 100, "###,###.##", " Overflow "},
      {"32-bit limit whole", 2147483647, 1, "#,###,###,###", "2,147,483,647"},
      {"64-bit limit", std::numeric_limits<std::int64_t>::max(), 100, "##,###.##", " Overflow"},
      {"no integer positions", 5, 100, ".##", " Ov"},
      {"mask longer than the overflow text", 12, 1, "#                 ", " Overflow       "},
      {"literal blanks between digits", 12, 1, "# #", "1 2"},
      {"mask cut to twenty characters", 5, 1, "#########################",
       Blanks(19) + "5"},
      {"empty mask", 5, 1, "", ""},
      {"fraction digits beyond the places dropped", 149, 150, "#.##", "0.14"},
      {"nine fraction digits", 1234567891, 1000000000, "#.#########", "1.234567891"},
      {"zero in thousandths", 0, 1000, "#.###", "0.000"},
      {"64-bit limit whole", std::numeric_limits<std::int64_t>::max(), 1, "####################",
       " 9223372036854775807"},
      {"32-bit limit in tenths", 2147483647, 10, "##########.#", " 214748364.7"},
      {"32-bit limit with separators", 2147483647, 100, "##,###,###.##", "21,474,836.47"},
  };
  // clang-format on
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.divisor, c.mask), c.expected) << c.name;
  }
}

// Shared by the tests of AddDollarSign and TrimLeft. The members are strings and not pointers, so
// an entry can hold a text built on the spot by Blanks or FormatNumber.
struct TextCase {
  const char* name;
  std::string input;
  std::string expected;
};

// A summary's sum never hides behind the overflow text while any width it
// may take can hold it in whole units: dollars with their sign, or the
// units of a currency code, which carry none, in the same widths.
TEST(FitSummaryMoney, WholeUnitsInTheSameWidthThenWider) {
  // Default units mean dollars; the check after the loop leaves the units out and expects the same
  // text.
  const VehicleUnits dollars{};
  const VehicleUnits euros{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
  struct Case {
    const char* name;
    // A reference, so dollars and euros have to be declared before the table and live as long as
    // it does.
    const VehicleUnits& units;
    std::int64_t cents;
    // Columns to the left of the field that the text may grow into. "$10,000,000" needs 11 where
    // the mask has 10, so 1 is enough and 0 gives the overflow text.
    std::size_t roomLeft;
    const char* text;
    // True when the cents were dropped, in any currency: the euro cases expect it in wholeDollars
    // too.
    bool whole;
  };
  // The sum is rounded before its width is judged: 999999949 cents become 9,999,999 and fit, while
  // one cent more becomes 10,000,000 and needs another column. Under a currency code the column of
  // the sign stays blank, hence the blank before 1,914,083.
  const Case cases[] = {
      {"fits the mask", dollars, 16613349, 0, "166,133.49", false},
      {"the widest that fits", dollars, 99999999, 0, "999,999.99", false},
      {"not entered", dollars, -1, 0, "          ", false},
      {"one cent too many: whole dollars", dollars, 100000000, 0, "$1,000,000", true},
      {"a forty-year vehicle", dollars, 191408287, 0, "$1,914,083", true},
      {"rounded to the dollar", dollars, 191408249, 0, "$1,914,082", true},
      {"the widest in the same width", dollars, 999999949, 0, "$9,999,999", true},
      {"wider, with no room", dollars, 999999950, 0, " Overflow ", false},
      {"wider, one place to the left", dollars, 999999950, 1, "$10,000,000", true},
      {"wider than all the room", dollars, 1000000000000, 4, " Overflow ", false},
      {"wider, five places", dollars, 1000000000000, 5, "$10,000,000,000", true},
      {"a code: fits the mask", euros, 16613349, 0, "166,133.49", false},
      {"a code: a forty-year vehicle", euros, 191408287, 0, " 1,914,083", true},
      {"a code: wider, one place to the left", euros, 999999950, 1, " 10,000,000", true},
      {"a code: wider than all the room", euros, 1000000000000, 4, " Overflow ", false},
  };
  for (const Case& c : cases) {
    const SummaryMoney money = FitSummaryMoney(c.cents, kMoneyMask, c.roomLeft, c.units);
    EXPECT_EQ(money.text, c.text) << c.name;
    EXPECT_EQ(money.wholeDollars, c.whole) << c.name;
  }
  // Without units, the dollar.
  EXPECT_EQ(FitSummaryMoney(191408287, kMoneyMask, 0).text, "$1,914,083");
}

// The sign takes the place of the last blank in front of the text, so the length stays the same
// and the trailing blank of " Overflow " is left alone. Without a blank in front, or with nothing
// but blanks, the text comes back as it was.
TEST(AddDollarSign, ReplacesTheBlankBeforeTheNumber) {
  const TextCase cases[] = {
      {"blanks in front", Blanks(2) + "1,234.56", " $1,234.56"},
      {"full field unchanged", "999,999.99", "999,999.99"},
      {"all blanks unchanged", Blanks(10), Blanks(10)},
      {"overflow text", " Overflow ", "$Overflow "},
      {"dollar mask", FormatNumber(1234567, 100, " ###,###.##"), " $12,345.67"},
      {"empty", "", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(AddDollarSign(c.input), c.expected) << c.name;
}

TEST(TrimLeft, DropsLeadingBlanksOnly) {
  const TextCase cases[] = {
      {"number", Blanks(2) + "1,234.56", "1,234.56"},
      {"all blanks", Blanks(5), ""},
      {"empty", "", ""},
      {"inner and trailing blanks kept", " a b ", "a b "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(TrimLeft(c.input), c.expected) << c.name;
}

// The width is a minimum: 123 in width 2 keeps its three digits, and a width of 0 or -1 adds
// nothing. A minus sign counts towards it, so -5 in width 3 has room for one zero.
TEST(ZeroPad, PadsWithZerosOrKeepsAllDigits) {
  struct Case {
    std::int64_t n;
    int width;
    std::string expected;
  };
  // Its magnitude is one more than the largest 64-bit signed value, so code that drops the sign by
  // negating in the same type would overflow on it.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const Case cases[] = {
      {5, 2, "05"},
      {123, 2, "123"},
      {0, 4, "0000"},
      {1987, 4, "1987"},
      {7, 0, "7"},
      {0, 1, "0"},
      {0, 0, "0"},
      {123, -1, "123"},
      {2147483647, 12, "002147483647"},
      {std::numeric_limits<std::int64_t>::max(), 0, "9223372036854775807"},
      {5, 25, std::string(24, '0') + "5"},
      // A negative number's sign comes before its zeros, inside the width.
      {-5, 3, "-05"},
      {-5, 2, "-5"},
      {-5, 1, "-5"},
      {kMin, 0, "-9223372036854775808"},
      {kMin, 22, "-009223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZeroPad(c.n, c.width), c.expected) << c.n << " width " << c.width;
  }
}

// Zeros are filled in up to the first digit before the point, so 5 with 2 decimals reads 0.05 and
// 1 with 9 decimals still starts with "0.".
TEST(FixedPointText, WritesEveryDecimalWithoutAPicture) {
  struct Case {
    // Unsigned, so the table can go past 2147483647 up to 4294967295, which has to come out as a
    // positive number.
    std::uint32_t value;
    int decimals;
    std::string expected;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, "0"},
      {0, 1, "0.0"},
      {0, 2, "0.00"},
      {5, 1, "0.5"},
      {5, 2, "0.05"},
      {50, 2, "0.50"},
      {100, 2, "1.00"},
      {1250, 2, "12.50"},
      {12345, 1, "1234.5"},
      {7, 0, "7"},
      {1000000, 0, "1000000"},
      {2147483647, 0, "2147483647"},  // the clamped value
      {2147483647, 1, "214748364.7"},
      {2147483647, 2, "21474836.47"},
      {4294967295, 0, "4294967295"},
      {4294967295, 9, "4.294967295"},
      {1, 9, "0.000000001"},
      {12, -1, "12"},            // decimals below 0 taken as 0
      {12, 12, "0.000000012"},  // and above 9 as 9
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(FixedPointText(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
  }
}

// A CSV value reads as a picture wide enough for any 32-bit value shows it,
// without the picture's blanks.
TEST(FixedPointText, MatchesAPictureWideEnoughWithoutItsBlanks) {
  // The three members belong together: the divisor is 10 to the power of decimals, and the mask
  // has that many places after its point. If one changes alone, the two functions are asked for
  // different numbers.
  struct Unit {
    int divisor;
    int decimals;
    // Ten integer positions hold 2147483647 without overflow, and there are no commas because
    // FixedPointText writes none.
    const char* mask;
  };
  const Unit units[] = {{1, 0, "##########"}, {10, 1, "##########.#"}, {100, 2, "##########.##"}};
  // Many of these sit on either side of a new digit, such as 9 and 10 or 99 and 100, where a
  // missing zero or a shifted point would show.
  const std::uint32_t values[] = {0,   1,    9,     10,    11,     99,         100,       101,
                                  999, 1000, 12345, 99999, 100000, 2147483646, 2147483647};
  for (const Unit& unit : units) {
    for (const std::uint32_t value : values) {
      // The value 9 with two decimals fills the 13 columns of its mask as nine blanks and "0.09";
      // TrimLeft takes the blanks off before the comparison.
      EXPECT_EQ(FixedPointText(value, unit.decimals), TrimLeft(FormatNumber(value, unit.divisor, unit.mask)))
          << value << " with " << unit.decimals;
    }
  }
}

// Months are counted from January 1975 as 0. For 146 that is 12 years and 2 months, so March 1987.
TEST(MonthText, ShortAndLongForms) {
  struct Case {
    int month;
    std::string shortText;
    std::string longText;
  };
  // clang-format off
  const Case cases[] = {
      {0, "Jan. 1975", "January 1975"},    {4, "May. 1975", "May 1975"},
      {146, "Mar. 1987", "March 1987"},    {308, "Sep. 2000", "September 2000"},
      {479, "Dec. 2014", "December 2014"}, {480, "Jan. 2015", "January 2015"},
      {1199, "Dec. 2074", "December 2074"}, {-1, Blanks(9), ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // For -1 the short form still fills its nine columns, with blanks, while the long form is
    // empty.
    EXPECT_EQ(ShortMonthText(c.month), c.shortText) << c.month;
    EXPECT_EQ(LongMonthText(c.month), c.longText) << c.month;
  }
}

TEST(MonthText, ShortNamesByMonthOfYear) {
  EXPECT_EQ(ShortMonthName(0), "Jan");
  EXPECT_EQ(ShortMonthName(11), "Dec");
  // An index past December wraps round: 13 is 12 and 1, so February.
  EXPECT_EQ(ShortMonthName(13), "Feb");
}

}  // namespace
}  // namespace vantrell
