#pragma once
// Keys for a scripted terminal, written the way a test reads best.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "terminal/key.h"
#include "terminal/scripted_terminal.h"

namespace vantrell::test_support {

using KeyScript = std::vector<Key>;

// Pieces of a script one after the other.
inline KeyScript Keys(std::initializer_list<KeyScript> parts) {
  KeyScript keys;
  for (const KeyScript& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// Text typed on a US keyboard.
inline KeyScript Text(std::string_view text) {
  KeyScript keys;
  for (char c : text) keys.push_back(KeyForCharacter(c));
  return keys;
}

// A key without a character (arrows, function keys), pressed times times.
inline KeyScript Scan(ScanCode code, int times = 1) {
  return KeyScript(static_cast<std::size_t>(times), Key{0, code});
}

}  // namespace vantrell::test_support
