#include "system/cp437.h"

#include <algorithm>
#include <array>

namespace vantrell {

namespace {

// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

// The reverse of kGlyphs, indexed by code point: every glyph of the code
// page lies below U+2670, so one small table answers for any character
// without a search. 0 stands for "no byte" (0x00 is never produced).
constexpr char32_t kGlyphLimit = 0x2670;

constexpr std::array<std::uint8_t, kGlyphLimit> BuildBytesOfGlyphs() {
  std::array<std::uint8_t, kGlyphLimit> bytes{};
  for (std::size_t b = 1; b < kGlyphs.size(); ++b) bytes[kGlyphs[b]] = static_cast<std::uint8_t>(b);
  bytes[U' '] = 0x20;  // 0x00 shows as a blank too, but the blank is 0x20
  // A few common look-alikes map to the glyph a DOS user would have typed.
  bytes[U'\u03BC'] = 0xE6;  // Greek mu for the micro sign
  bytes[U'\u2126'] = 0xEA;  // Ohm sign for omega
  return bytes;
}

constexpr std::array<std::uint8_t, kGlyphLimit> kBytesOfGlyphs = BuildBytesOfGlyphs();

static_assert(std::all_of(kGlyphs.begin(), kGlyphs.end(), [](char32_t g) { return g < kGlyphLimit; }),
              "every glyph has its place in the reverse table");

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) { return kGlyphs[byte]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
  if (ch >= kGlyphLimit || kBytesOfGlyphs[ch] == 0) return std::nullopt;
  return kBytesOfGlyphs[ch];
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t ch = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    ch = lead & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    ch = (ch << 6) | (c & 0x3F);
  }
  // A longer form than a character needs ("\xC0\xAF" for '/') is no UTF-8:
  // taken at its value, a file name that holds it would turn into another
  // path. Surrogates and values past U+10FFFF are no characters either.
  constexpr std::array<char32_t, 4> kShortest = {0, 0x80, 0x800, 0x10000};
  if (ch < kShortest[static_cast<std::size_t>(extra)] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  for (char b : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(b)));
  return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    auto ch = DecodeUtf8(utf8, pos);
    if (!ch) return std::nullopt;
    auto byte = UnicodeToCp437(*ch);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string Utf8ToCp437WithStandIns(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto ch = DecodeUtf8(utf8, pos);
    const auto byte = ch ? UnicodeToCp437(*ch) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : kStandInCharacter;
  }
  return out;
}

}  // namespace vantrell
