#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "ui/console.h"

namespace vantrell {

// Edits a number laid out on a picture mask such as "##,###.##".
void NumberField(Console& console, int row, int column, std::string& text, std::string_view mask,
                 const KeySet& exitKeys, std::uint8_t& key, bool& changed,
                 std::uint8_t attrNormal, std::uint8_t attrEdit);

// Edits a signed 32-bit fixed-point value (NO_VALUE when blank) through
// NumberField; the value changes only when the field reports a change.
void NumberCell(Console& console, int row, int column, std::int32_t& value, int divisor,
                std::string_view mask, const KeySet& exitKeys, std::uint8_t& key, bool& changed,
                std::uint8_t attrNormal, std::uint8_t attrEdit);

}  // namespace vantrell
