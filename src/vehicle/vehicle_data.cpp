/*
 * Reaches the values of a month by number and packs category names into fixed slots. Both forms of
 * Value go through ValueAt, which turns a position into a field by the constants of MonthRecord,
 * so a loop over 0..25 visits every value.
 */
#include "vehicle/vehicle_data.h"

#include <algorithm>
#include <stdexcept>

namespace vantrell {

namespace {

// Both accessors share one lookup so the order of the fields is written once.
template <typename Record>
auto& ValueAt(Record& record, int position) {
  if (position == MonthRecord::kOdometerPosition) return record.odometer;
  if (position >= MonthRecord::kFirstClassPosition && position < MonthRecord::kGallonsPosition) {
    return record.classMiles[static_cast<std::size_t>(position - MonthRecord::kFirstClassPosition)];
  }
  if (position == MonthRecord::kGallonsPosition) return record.gallons;
  if (position >= MonthRecord::kFirstExpensePosition && position < MonthRecord::kValueCount) {
    // Position 6 gives expense[0] and position 25 gives expense[19].
    return record.expense[static_cast<std::size_t>(position - MonthRecord::kFirstExpensePosition)];
  }
  throw std::out_of_range("month record position outside 0..25");
}

}  // namespace

std::int32_t& MonthRecord::Value(int position) { return ValueAt(*this, position); }

std::int32_t MonthRecord::Value(int position) const { return ValueAt(*this, position); }

std::string CategoryName::Text() const {
  const std::size_t count = std::min<std::size_t>(length, chars.size());
  return std::string(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(count));
}

void CategoryName::Set(const std::string& text) {
  const std::size_t count = std::min(text.size(), chars.size());
  // Must come before the copy: "Fuel" set over "Insurance" would otherwise leave "rance" in the
  // unused bytes.
  chars.fill(0);
  std::copy_n(text.begin(), count, chars.begin());
  length = static_cast<std::uint8_t>(count);
}

}  // namespace vantrell
