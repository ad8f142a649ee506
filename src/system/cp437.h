#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

// Code page 437 as the PC screen shows it: every byte has a glyph, the
// control bytes included (0x01 is a smiling face, 0x7F a house), and 0x00 is
// shown as a blank. Text of the program is held as these bytes; conversion to
// Unicode happens only at the edges.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is ch, if code page 437 has one. U+0020 is the blank;
// U+0000 is never produced by the reverse mapping.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// UTF-8 text of the glyphs of bytes, and back. FromUtf8 gives nullopt when
// the text is not valid UTF-8 or holds a character code page 437 lacks.
std::string Cp437ToUtf8(std::string_view bytes);
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

// What the screen shows for a character code page 437 has no glyph for, in
// a text that must be shown anyway (a directory's name).
inline constexpr char kStandInCharacter = '?';

// UTF-8 text as code page 437 for showing it: each character the code page
// lacks, and each byte that is no UTF-8, becomes kStandInCharacter.
std::string Utf8ToCp437WithStandIns(std::string_view utf8);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character from text at pos, advancing pos; nullopt on a
// malformed or overlong sequence or a surrogate (pos then advances by one
// byte).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace vantrell
