#pragma once
#include "screen/char_set.h"

namespace vantrell {

// What the file name field takes: the characters of a short DOS-style name,
// lower-case letters included, and no '.', '/' or blank, so that a name is
// always one plain file in the chosen directory.
constexpr CharSet FileNameChars() {
  CharSet chars;
  chars.Add('!');
  chars.AddRange('#', ')');
  chars.Add('-');
  chars.AddRange('0', '9');
  chars.AddRange('@', 'Z');
  chars.AddRange('_', '{');
  chars.Add('}');
  chars.Add('~');
  chars.AddRange(128, 254);
  return chars;
}

// What the directory field takes: every printable character, since a Unix
// directory name may hold any of them ('/', '.', '~' and the blank included).
constexpr CharSet PathChars() {
  CharSet chars;
  chars.AddRange(32, 126);
  chars.AddRange(128, 254);
  return chars;
}

}  // namespace vantrell
