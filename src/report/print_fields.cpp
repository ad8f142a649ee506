/*
 * Pads and centres report text by counting bytes, one per code page 437 character, so it must run
 * before conversion to UTF-8.
 */
#include "report/print_fields.h"

namespace vantrell {

namespace {
constexpr int kPageWidth = 80;
}  // namespace

std::string InField(std::string_view text, int width) {
  const int length = static_cast<int>(text.size());
  std::string result;
  if (length < width) result.assign(static_cast<std::size_t>(width - length), ' ');
  result += text;
  return result;
}

std::string PadRight(std::string_view text, int width) {
  // A negative width counts as 0, since cast to size_t it would become huge.
  std::string result(text.substr(0, static_cast<std::size_t>(width < 0 ? 0 : width)));
  result.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
  return result;
}

std::string Centred(std::string_view text) {
  const int length = static_cast<int>(text.size());
  std::string result;
  // The halving rounds down: 15 characters get 32 blanks, from 65 / 2.
  if (length < kPageWidth) result.assign(static_cast<std::size_t>((kPageWidth - length) / 2), ' ');
  result += text;
  return result;
}

}  // namespace vantrell
