/*
 * Keeps a category name within its 15-character slot: reading and writing both cut at that length,
 * so a length byte of 200 reads as 15 characters and never runs past the slot.
 */
#include "vehicle/vehicle_data.h"

#include <algorithm>
#include <stdexcept>

namespace vantrell {

void MonthRecord::ThrowPositionOutOfRange() {
  throw std::out_of_range("month record position outside 0..25");
}

std::string CategoryName::Text() const {
  const std::size_t count = std::min<std::size_t>(length, chars.size());
  return std::string(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(count));
}

void CategoryName::Set(const std::string& text) {
  const std::size_t count = std::min(text.size(), chars.size());
  chars.fill(0);
  std::copy_n(text.begin(), count, chars.begin());
  length = static_cast<std::uint8_t>(count);
}

}  // namespace vantrell
