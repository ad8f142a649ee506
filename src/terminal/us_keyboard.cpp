/*
 * Maps a character to the key a US keyboard would send, trying four special keys, then the
 * printable table, then the Ctrl-letters, which borrow their letter's table entry.
 */
#include "terminal/us_keyboard.h"

#include <array>

namespace vantrell {

namespace {

// Scan codes of the US PC keyboard for the printable ASCII characters 32..126.
constexpr std::array<std::uint8_t, 95> kPrintableScan = {
    57, 2,  40, 4,  5,  6,  8,  40, 10, 11, 9,  13, 51, 12, 52, 53,  // space ! " # $ % & ' ( ) * + , - . /
    11, 2,  3,  4,  5,  6,  7,  8,  9,  10,                          // 0..9
    39, 39, 51, 13, 52, 53, 3,                                       // : ; < = > ? @
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,              // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,              // N..Z
    26, 43, 27, 7,  12, 41,                                          // [ \ ] ^ _ `
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,              // a..m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,              // n..z
    26, 43, 27, 41,                                                  // { | } ~
};

}  // namespace

Key KeyForCharacter(char ch) {
  // Where char is signed, a byte above 127 would otherwise be negative.
  const auto c = static_cast<unsigned char>(ch);
  switch (c) {
    case 13: return Key{13, ScanCode::Enter};
    case 9: return Key{9, ScanCode::Tab};
    case 8: return Key{8, ScanCode::Backspace};
    case 27: return Key{27, ScanCode::Esc};
    default: break;
  }
  if (c >= 32 && c <= 126) return Key{c, ScanCodeOf(kPrintableScan[c - 32])};
  // For Ctrl-C, c is 3 and the index 97 + 3 - 1 - 32 = 67, the entry of the letter c, scan code
  // 46.
  if (c >= 1 && c <= 26) {
    // Ctrl-letter: the letter's scan code.
    return Key{c, ScanCodeOf(kPrintableScan[static_cast<std::size_t>('a' + c - 1 - 32)])};
  }
  // Reached by 0, 28 to 31 and 127 upwards, which keep their value without a scan code.
  return Key{c, ScanCode::None};
}

}  // namespace vantrell
