#pragma once
#include <cstdint>
#include <initializer_list>

namespace vantrell {

// A key as the PC keyboard service reports it: the character code (0 for
// keys without a character) and the scan code of the physical key.
struct Key {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

// A typed character that code page 437 has no byte for (the euro sign): no
// character and no scan code, so that every screen treats it as a key it
// does not know. The field editors refuse it with the program's beep, which
// follows the sound switch; menus and screens that take any key stay silent.
inline constexpr Key kRefusedCharacter{0, 0};

// Scan codes the program acts on.
namespace scan {
inline constexpr std::uint8_t Esc = 1;
inline constexpr std::uint8_t Backspace = 14;
inline constexpr std::uint8_t Tab = 15;
inline constexpr std::uint8_t Enter = 28;
inline constexpr std::uint8_t AltS = 31;
inline constexpr std::uint8_t AltC = 46;
inline constexpr std::uint8_t F1 = 59;
inline constexpr std::uint8_t F2 = 60;
inline constexpr std::uint8_t F3 = 61;
inline constexpr std::uint8_t F4 = 62;
inline constexpr std::uint8_t F5 = 63;
inline constexpr std::uint8_t F6 = 64;
inline constexpr std::uint8_t F7 = 65;
inline constexpr std::uint8_t F8 = 66;
inline constexpr std::uint8_t F9 = 67;
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
inline constexpr std::uint8_t ShiftTab = 104;  // after GetKey's remap
inline constexpr std::uint8_t CtrlLeft = 115;
inline constexpr std::uint8_t CtrlRight = 116;
inline constexpr std::uint8_t CtrlEnd = 117;
}  // namespace scan

// A set of scan codes 0..135 that end a menu or a field.
class KeySet {
 public:
  constexpr KeySet() = default;
  constexpr KeySet(std::initializer_list<std::uint8_t> codes) {
    for (auto c : codes) Add(c);
  }
  constexpr void Add(std::uint8_t code) {
    if (code < 136) bits_[code / 8] = static_cast<std::uint8_t>(bits_[code / 8] | (1u << (code % 8)));
  }
  constexpr bool Contains(std::uint8_t code) const {
    return code < 136 && (bits_[code / 8] & (1u << (code % 8))) != 0;
  }

 private:
  std::uint8_t bits_[17] = {};
};

}  // namespace vantrell
