#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrell {

// Text that came from outside the program (a CSV field, a spooler's words, a
// description, a path, a command-line word) as a message may show it. Such a
// text can hold anything: escape sequences that would retitle or clear the
// user's terminal, bytes that are no UTF-8, or megabytes of one field. What
// these routines give is UTF-8 without any control character, and short:
//   - control characters (C0), DEL and the C1 codes become \xNN (their code),
//     as does every byte that is no part of a UTF-8 character;
//   - at most kOutsideTextLength characters of the text are shown (an escape
//     counts as one); a longer text is cut and the cut marked by "...".
// Every message that quotes outside text, on standard error or in a box,
// goes through them.
inline constexpr std::size_t kOutsideTextLength = 40;

// UTF-8 text: its first characters, then "..." when it is longer.
std::string OutsideText(std::string_view utf8);

// A path (UTF-8): "..." then its last characters when it is longer, so that
// the file's own name stays readable.
std::string OutsidePath(std::string_view utf8);

// Text the program holds in code page 437 (a name, a description): converted
// from it first, so that an accented letter is shown as itself.
std::string OutsideCp437Text(std::string_view cp437);

}  // namespace vantrell
