#include "system/outside_text.h"

#include <optional>
#include <vector>

#include "system/cp437.h"

namespace vantrell {

namespace {

constexpr std::string_view kCutMark = "...";

bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

void AppendEscape(std::string& out, unsigned code) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[(code >> 4) & 0xF];
  out += kDigits[code & 0xF];
}

// The shown form of the character at pos (advancing pos): itself, or its
// escape.
std::string ShownCharacter(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  const std::optional<char32_t> ch = DecodeUtf8(text, pos);
  std::string shown;
  if (!ch) {
    AppendEscape(shown, static_cast<unsigned char>(text[start]));
  } else if (IsControl(*ch)) {
    AppendEscape(shown, static_cast<unsigned>(*ch));
  } else {
    shown.assign(text.substr(start, pos - start));
  }
  return shown;
}

}  // namespace

std::string OutsideText(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < utf8.size(); ++count) {
    if (count == kOutsideTextLength) {
      out += kCutMark;
      break;
    }
    out += ShownCharacter(utf8, pos);
  }
  return out;
}

std::string OutsidePath(std::string_view utf8) {
  // A path is short, so each of its characters is found from the start: a
  // broken byte decides where the characters after it begin.
  std::vector<std::string> shown;
  for (std::size_t pos = 0; pos < utf8.size();) shown.push_back(ShownCharacter(utf8, pos));
  std::string out;
  std::size_t first = 0;
  if (shown.size() > kOutsideTextLength) {
    out += kCutMark;
    first = shown.size() - kOutsideTextLength;
  }
  for (std::size_t i = first; i < shown.size(); ++i) out += shown[i];
  return out;
}

std::string OutsideCp437Text(std::string_view cp437) { return OutsideText(Cp437ToUtf8(cp437)); }

}  // namespace vantrell
