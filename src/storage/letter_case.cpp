/*
 * Orders names by two comparisons, the second used only when the first finds them equal.
 */
#include "storage/letter_case.h"

#include <algorithm>

namespace vantrell {

bool NameBefore(std::string_view a, std::string_view b) {
  const auto upperLess = [](char x, char y) {
    return UpperAscii(static_cast<std::uint8_t>(x)) < UpperAscii(static_cast<std::uint8_t>(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upperLess)) return true;
  // Neither name comes first with case ignored, so bytes decide: "VAN" precedes "Van", as 'A' is
  // 65 and 'a' 97.
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upperLess)) return false;
  // Byte order of unsigned bytes, as code page 437 text is ordered.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<std::uint8_t>(x) < static_cast<std::uint8_t>(y);
  });
}

}  // namespace vantrell
