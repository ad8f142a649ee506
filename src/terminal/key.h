#pragma once
#include <cstdint>
#include <initializer_list>

namespace vantrell {

// The scan codes of the PC keyboard service that the program reads or
// produces. None stands for a key without a scan code.
enum class ScanCode : std::uint8_t {
  None = 0,
  Esc = 1,
  Backspace = 14,
  Tab = 15,
  Enter = 28,
  AltS = 31,
  AltC = 46,
  Space = 57,
  F1 = 59,
  F2 = 60,
  F3 = 61,
  F4 = 62,
  F5 = 63,
  F6 = 64,
  F7 = 65,
  F8 = 66,
  F9 = 67,
  F10 = 68,
  Home = 71,
  Up = 72,
  PgUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PgDn = 81,
  Ins = 82,
  Del = 83,
  ShiftF1 = 84,
  ShiftF2 = 85,
  ShiftF3 = 86,
  ShiftF4 = 87,
  ShiftF5 = 88,
  ShiftF6 = 89,
  ShiftF7 = 90,
  ShiftF8 = 91,
  ShiftF9 = 92,
  ShiftF10 = 93,
  CtrlF1 = 94,
  CtrlF2 = 95,
  CtrlF3 = 96,
  CtrlF4 = 97,
  CtrlF5 = 98,
  CtrlF6 = 99,
  CtrlF7 = 100,
  CtrlF8 = 101,
  CtrlF9 = 102,
  CtrlF10 = 103,
  AltF1 = 104,
  ShiftTab = 104,  // after GetKey's remap; the keyboard service gives it no code of its own
  AltF2 = 105,
  AltF3 = 106,
  AltF4 = 107,
  AltF5 = 108,
  AltF6 = 109,
  AltF7 = 110,
  AltF8 = 111,
  AltF9 = 112,
  AltF10 = 113,
  CtrlLeft = 115,
  CtrlRight = 116,
  CtrlEnd = 117,
  CtrlPgDn = 118,
  CtrlHome = 119,
  AltMinus = 130,
  AltEquals = 131,
  CtrlPgUp = 132,
};

// The scan code with the raw number n, for tables that hold codes as numbers.
constexpr ScanCode ScanCodeOf(std::uint8_t n) { return static_cast<ScanCode>(n); }
constexpr std::uint8_t RawCode(ScanCode code) { return static_cast<std::uint8_t>(code); }

// A key as the PC keyboard service reports it: the character code (0 for
// keys without a character) and the scan code of the physical key.
struct Key {
  std::uint8_t ch = 0;
  ScanCode scan = ScanCode::None;
  friend bool operator==(const Key&, const Key&) = default;
};

// A typed character that code page 437 has no byte for (the euro sign): no
// character and no scan code, so that every screen treats it as a key it
// does not know. The field editors refuse it with the program's beep, which
// follows the sound switch; menus and screens that take any key stay silent.
inline constexpr Key kRefusedCharacter{0, ScanCode::None};

// Ctrl-C: character 3 on the C key, whose scan code Alt-C shares. The
// terminal runs in raw mode, so it reaches the program as a key like any other.
inline constexpr Key kCtrlCKey{3, ScanCode::AltC};

// A set of scan codes 0..135 that end a menu or a field.
class KeySet {
 public:
  constexpr KeySet() = default;
  constexpr KeySet(std::initializer_list<ScanCode> codes) {
    for (auto c : codes) Add(c);
  }
  constexpr void Add(ScanCode code) {
    const unsigned n = RawCode(code);
    if (n < 136) bits_[n / 8] = static_cast<std::uint8_t>(bits_[n / 8] | (1u << (n % 8)));
  }
  constexpr bool Contains(ScanCode code) const {
    const unsigned n = RawCode(code);
    return n < 136 && (bits_[n / 8] & (1u << (n % 8))) != 0;
  }

 private:
  std::uint8_t bits_[17] = {};
};

}  // namespace vantrell
