#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/key.h"
#include "ui/console.h"

namespace vantrell {

// A number text re-laid on its picture mask, with the cursor offset that
// follows it.
struct PictureFit {
  std::string text;
  int cursor = 0;
};

// Lays the digits of text on mask: integer digits right-aligned against the
// mask's point (separators only between digits, surplus digits dropped on
// the left, no leading zeros but a '0' before the point), decimal digits
// left-aligned after it with fill in the empty places. A text without a
// point shows neither point nor decimal places. A cursor standing on an
// integer digit moves with it; otherwise it keeps its offset.
PictureFit FitToPicture(std::string_view text, std::string_view mask, char fill, int cursor);

// Edits a number laid out on a picture mask such as "##,###.##". Digits typed
// on the point are shifted into the integer part from the right, as a
// calculator takes them. On a change, text comes back laid on the mask with
// every empty decimal place '0'. The mask's first 65 characters count.
void NumberField(Console& console, int row, int column, std::string& text, std::string_view mask,
                 const KeySet& exitKeys, ScanCode& key, bool& changed, Attr attrNormal, Attr attrEdit);

// Edits a signed 32-bit fixed-point value (NO_VALUE when blank) through
// NumberField; the value changes only when the field reports a change.
// divisor is 10 to the number of the mask's decimal places (1 without a
// point). A typed number whose integer part does not fit 32 bits gives
// NO_VALUE; one whose scaled value does not fit is held as kClampedValue,
// which shows as the overflow text.
void NumberCell(Console& console, int row, int column, std::int32_t& value, int divisor,
                std::string_view mask, const KeySet& exitKeys, ScanCode& key, bool& changed, Attr attrNormal,
                Attr attrEdit);

}  // namespace vantrell
