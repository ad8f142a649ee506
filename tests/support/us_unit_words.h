#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::test_support {

// The words of text that name miles, gallons or miles per gallon, in any
// letter case ("Miles", "gallon", "MPG"), in the order they stand; what a
// text for a vehicle in other units must not hold. "Mileage" and the like
// name no unit.
inline std::vector<std::string> UsUnitWords(std::string_view text) {
  std::vector<std::string> found;
  std::string word;
  const auto endWord = [&] {
    std::string lower;
    for (char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "mile" || lower == "miles" || lower == "gallon" || lower == "gallons" || lower == "mpg") {
      found.push_back(word);
    }
    word.clear();
  };
  for (char c : text) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter) {
      word += c;
    } else {
      endWord();
    }
  }
  endWord();
  return found;
}

}  // namespace vantrell::test_support
