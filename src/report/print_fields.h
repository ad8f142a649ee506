#pragma once
#include <string>
#include <string_view>

namespace vantrell {

// How report lines are laid out. Texts are code page 437 bytes.

// text preceded by width - length blanks when shorter than width; whole
// otherwise.
std::string InField(std::string_view text, int width);

// text cut or filled with blanks on the right to exactly width characters.
std::string PadRight(std::string_view text, int width);

// text preceded by (80 - length) div 2 blanks; a longer text is left alone.
std::string Centred(std::string_view text);

}  // namespace vantrell
