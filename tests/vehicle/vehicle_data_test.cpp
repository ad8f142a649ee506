/*
 * Checks that a month's values can be reached by position, in a fixed order and within bounds, and
 * that a category name keeps at most fifteen characters.
 */
#include "vehicle/vehicle_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantrell {
namespace {

TEST(MonthRecord, ValuesInFileOrder) {
  MonthRecord record;
  // Each value encodes its position, so a misplaced field shows up: classMiles[3] is position 4
  // and must hold 104.
  for (int p = 0; p < MonthRecord::kValueCount; ++p) record.Value(p) = 100 + p;
  EXPECT_EQ(record.odometer, 100);
  EXPECT_EQ(record.classMiles[0], 101);
  EXPECT_EQ(record.classMiles[3], 104);
  EXPECT_EQ(record.gallons, 105);
  EXPECT_EQ(record.expense[0], 106);
  EXPECT_EQ(record.expense[19], 125);
  const MonthRecord& view = record;
  EXPECT_EQ(view.Value(25), 125);
  EXPECT_THROW(record.Value(26), std::out_of_range);
  EXPECT_THROW(view.Value(-1), std::out_of_range);
}

TEST(MonthRecord, StartsBlank) {
  const MonthRecord record;
  for (int p = 0; p < MonthRecord::kValueCount; ++p) EXPECT_EQ(record.Value(p), NO_VALUE) << p;
}

TEST(CategoryName, SetAndText) {
  struct Case {
    const char* name;
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"short name", "Fuel", "Fuel"},
      {"fifteen characters", "Registration 12", "Registration 12"},
      {"cut to fifteen", "Registration 1234", "Registration 12"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    CategoryName slot;
    // Filling all fifteen bytes first means the zero check below fails if Set leaves old
    // characters behind a shorter name.
    slot.Set("XXXXXXXXXXXXXXX");
    slot.Set(c.text);
    EXPECT_EQ(slot.Text(), c.stored) << c.name;
    EXPECT_EQ(slot.length, c.stored.size()) << c.name;
    for (std::size_t i = c.stored.size(); i < slot.chars.size(); ++i) {
      EXPECT_EQ(slot.chars[i], 0) << c.name << ", byte " << i;
    }
  }
}

TEST(CategoryName, LengthByteAboveFifteenFromADamagedFile) {
  CategoryName slot;
  slot.chars.fill('A');
  // Text must cap the length at fifteen, since trusting 200 would read past the name.
  slot.length = 200;
  EXPECT_EQ(slot.Text(), std::string(15, 'A'));
}

}  // namespace
}  // namespace vantrell
