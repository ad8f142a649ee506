#include "terminal/key_decoder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cwchar>

#include "system/cp437.h"
#include "terminal/us_keyboard.h"

namespace vantrell {

struct DecodeStep {
  bool incomplete = false;  // the bytes may still grow into a longer sequence
  std::size_t length = 0;   // bytes used up
  std::optional<DecodedKey> key;
  int sizeReport = 0;  // a window report's kind: 8 the text area in cells, 4 in pixels
};

namespace {

using Step = DecodeStep;

constexpr char kEsc = '\x1b';
// Longer than any key sequence a terminal sends; a run past it is noise.
constexpr std::size_t kLongestSequence = 32;

// The keys that reach us as escape sequences.
// clang-format off
enum class Named : std::uint8_t {
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// Scan codes of a key alone and with Shift, Ctrl and Alt, as the PC keyboard
// service reports them; 0 where it reports nothing for that combination
// (F11, F12 and the cursor keys with Alt or Ctrl-Up came with later
// keyboards and never reach a program that reads keys the classic way).
// Shift does not change a cursor key's scan code.
struct ScanCodes {
  ScanCode plain, shift, ctrl, alt;
};

// clang-format off
constexpr std::array<ScanCodes, 22> kNamedScan = {{
    {ScanCode::Up, ScanCode::Up, ScanCode::None, ScanCode::None},      // Up
    {ScanCode::Down, ScanCode::Down, ScanCode::None, ScanCode::None},      // Down
    {ScanCode::Left, ScanCode::Left, ScanCode::CtrlLeft, ScanCode::None},    // Left
    {ScanCode::Right, ScanCode::Right, ScanCode::CtrlRight, ScanCode::None},    // Right
    {ScanCode::Home, ScanCode::Home, ScanCode::CtrlHome, ScanCode::None},    // Home
    {ScanCode::End, ScanCode::End, ScanCode::CtrlEnd, ScanCode::None},    // End
    {ScanCode::PgUp, ScanCode::PgUp, ScanCode::CtrlPgUp, ScanCode::None},    // PgUp
    {ScanCode::PgDn, ScanCode::PgDn, ScanCode::CtrlPgDn, ScanCode::None},    // PgDn
    {ScanCode::Ins, ScanCode::Ins, ScanCode::None, ScanCode::None},      // Ins
    {ScanCode::Del, ScanCode::Del, ScanCode::None, ScanCode::None},      // Del
    {ScanCode::F1, ScanCode::ShiftF1, ScanCode::CtrlF1, ScanCode::AltF1},   // F1
    {ScanCode::F2, ScanCode::ShiftF2, ScanCode::CtrlF2, ScanCode::AltF2},   // F2
    {ScanCode::F3, ScanCode::ShiftF3, ScanCode::CtrlF3, ScanCode::AltF3},   // F3
    {ScanCode::F4, ScanCode::ShiftF4, ScanCode::CtrlF4, ScanCode::AltF4},   // F4
    {ScanCode::F5, ScanCode::ShiftF5, ScanCode::CtrlF5, ScanCode::AltF5},   // F5
    {ScanCode::F6, ScanCode::ShiftF6, ScanCode::CtrlF6, ScanCode::AltF6},   // F6
    {ScanCode::F7, ScanCode::ShiftF7, ScanCode::CtrlF7, ScanCode::AltF7},  // F7
    {ScanCode::F8, ScanCode::ShiftF8, ScanCode::CtrlF8, ScanCode::AltF8},  // F8
    {ScanCode::F9, ScanCode::ShiftF9, ScanCode::CtrlF9, ScanCode::AltF9},  // F9
    {ScanCode::F10, ScanCode::ShiftF10, ScanCode::CtrlF10, ScanCode::AltF10},  // F10
    {ScanCode::None, ScanCode::None, ScanCode::None, ScanCode::None},        // F11
    {ScanCode::None, ScanCode::None, ScanCode::None, ScanCode::None},        // F12
}};
// clang-format on

// Modifier bits as xterm counts them in its sequences (the parameter less 1).
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

// The numbers of the "Esc [ n ~" sequences.
struct NumberedKey {
  int number;
  Named key;
};
// clang-format off
constexpr std::array<NumberedKey, 20> kTildeKeys = {{
    {1, Named::Home}, {2, Named::Ins},  {3, Named::Del},  {4, Named::End},   {5, Named::PgUp},
    {6, Named::PgDn}, {7, Named::Home}, {8, Named::End},  {11, Named::F1},   {12, Named::F2},
    {13, Named::F3},  {14, Named::F4},  {15, Named::F5},  {17, Named::F6},   {18, Named::F7},
    {19, Named::F8},  {20, Named::F9},  {21, Named::F10}, {23, Named::F11},  {24, Named::F12},
}};
// clang-format on

// Final letters shared by "Esc [" and "Esc O" sequences.
struct LetterKey {
  char letter;
  Named key;
};
// clang-format off
constexpr std::array<LetterKey, 10> kLetterKeys = {{
    {'A', Named::Up},   {'B', Named::Down}, {'C', Named::Right}, {'D', Named::Left},
    {'H', Named::Home}, {'F', Named::End},  {'P', Named::F1},    {'Q', Named::F2},
    {'R', Named::F3},   {'S', Named::F4},
}};
// clang-format on

// rxvt sends the arrows with a lower-case final: after "Esc [" with Shift,
// after "Esc O" with Ctrl.
// clang-format off
constexpr std::array<LetterKey, 4> kRxvtArrows = {{
    {'a', Named::Up}, {'b', Named::Down}, {'c', Named::Right}, {'d', Named::Left},
}};
// clang-format on

// The keypad in application mode ("Esc O" and a letter) types these.
struct KeypadKey {
  char letter;
  char typed;
};
// clang-format off
constexpr std::array<KeypadKey, 17> kKeypad = {{
    {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'}, {'o', '/'}, {'p', '0'},
    {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'},
    {'x', '8'}, {'y', '9'}, {'X', '='},
}};
// clang-format on

// Control bytes whose PC key KeyForCharacter does not know.
struct ControlKey {
  char byte;
  Key key;
};
// clang-format off
constexpr std::array<ControlKey, 7> kControlKeys = {{
    // Keypad Enter comes as LF under tmux and on some terminals: every Enter is Enter.
    {'\n', Key{13, ScanCode::Enter}},
    // The keys' own scan codes: the digit 2, backslash, ], 6 and minus.
    {'\x00', Key{0, ScanCodeOf(3)}},    // Ctrl-@ (Ctrl-2 on the PC)
    {'\x1c', Key{28, ScanCodeOf(43)}},  // Ctrl-Backslash
    {'\x1d', Key{29, ScanCodeOf(27)}},  // Ctrl-]
    {'\x1e', Key{30, ScanCodeOf(7)}},   // Ctrl-^
    {'\x1f', Key{31, ScanCodeOf(12)}},  // Ctrl-_
    {'\x7f', Key{8, ScanCode::Backspace}},   // the Backspace key of most terminals
}};
// clang-format on

Step Done(std::size_t length, std::optional<DecodedKey> key = std::nullopt) {
  return Step{false, length, key};
}

Step Incomplete() { return Step{true, 0, std::nullopt}; }

std::optional<DecodedKey> AsKey(Key key) { return DecodedKey{key, false}; }

std::optional<DecodedKey> NamedKey(Named named, int modifiers) {
  const ScanCodes& codes = kNamedScan[static_cast<std::size_t>(named)];
  // The PC keyboard gives Alt precedence over Ctrl, and Ctrl over Shift.
  ScanCode scan = codes.plain;
  if ((modifiers & (kAlt | kMeta)) != 0) {
    scan = codes.alt;
  } else if ((modifiers & kCtrl) != 0) {
    scan = codes.ctrl;
  } else if ((modifiers & kShift) != 0) {
    scan = codes.shift;
  }
  if (scan == ScanCode::None) return std::nullopt;
  return AsKey(Key{0, scan});
}

// Alt with a printable character, sent by terminals as Esc and the character.
DecodedKey AltKey(char typed) {
  if (typed >= '1' && typed <= '9') {
    // Terminal emulators often keep F1 and F10 for themselves, so Alt and
    // the digit row stand in for the function keys.
    return DecodedKey{Key{0, ScanCodeOf(static_cast<std::uint8_t>(RawCode(ScanCode::F1) + (typed - '1')))},
                      false};
  }
  if (typed == '0') return DecodedKey{Key{0, ScanCode::F10}, false};
  if (typed == '-') return DecodedKey{Key{0, ScanCode::AltMinus}, false};
  if (typed == '=') return DecodedKey{Key{0, ScanCode::AltEquals}, false};
  return DecodedKey{Key{0, KeyForCharacter(typed).scan}, false};
}

bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7e; }

// The numbers of a parameter string such as "1;5"; an empty field counts
// as 1, the default of every parameter. nullopt for anything else (private
// markers, sub-parameters), which no key sequence uses.
std::optional<std::vector<int>> Parameters(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (value < 10000) value = value * 10 + (c - '0');
      any = true;
    } else if (c == ';') {
      numbers.push_back(any ? value : 1);
      value = 0;
      any = false;
    } else {
      return std::nullopt;
    }
  }
  numbers.push_back(any ? value : 1);
  return numbers;
}

// Modifier bits from a sequence's parameters: xterm puts them second
// ("Esc [ 1 ; 5 D"), a few older terminals alone ("Esc [ 5 D").
int LetterModifiers(const std::vector<int>& numbers) {
  int code = 1;
  if (numbers.size() >= 2) {
    code = numbers[1];
  } else if (numbers.size() == 1) {
    code = numbers[0];
  }
  return code > 1 ? code - 1 : 0;
}

template <std::size_t N>
std::optional<Named> FindLetter(const std::array<LetterKey, N>& table, char letter) {
  for (const auto& entry : table) {
    if (entry.letter == letter) return entry.key;
  }
  return std::nullopt;
}

std::optional<DecodedKey> CsiKey(std::string_view parameters, char final) {
  const auto numbers = Parameters(parameters);
  if (!numbers) return std::nullopt;
  switch (final) {
    case '~':
    case '^':    // rxvt: with Ctrl
    case '$':    // rxvt: with Shift
    case '@': {  // rxvt: with Ctrl and Shift
      if (numbers->empty()) return std::nullopt;
      int modifiers = numbers->size() >= 2 && (*numbers)[1] > 1 ? (*numbers)[1] - 1 : 0;
      if (final == '^') modifiers |= kCtrl;
      if (final == '$') modifiers |= kShift;
      if (final == '@') modifiers |= kCtrl | kShift;
      for (const auto& entry : kTildeKeys) {
        if (entry.number == numbers->front()) return NamedKey(entry.key, modifiers);
      }
      return std::nullopt;
    }
    case 'Z': return AsKey(Key{0, ScanCode::Tab});  // Shift-Tab
    default: break;
  }
  if (auto named = FindLetter(kLetterKeys, final)) return NamedKey(*named, LetterModifiers(*numbers));
  if (auto named = FindLetter(kRxvtArrows, final)) return NamedKey(*named, kShift);
  return std::nullopt;
}

// "Esc [ 8 ; rows ; columns t" and "Esc [ 4 ; height ; width t": a terminal's
// answers to the requests for its size. No key ends in 't'.
Step SizeReport(std::string_view parameters, std::size_t length) {
  Step step = Done(length);
  const auto numbers = Parameters(parameters);
  if (numbers && numbers->size() == 3 && (numbers->front() == 8 || numbers->front() == 4)) {
    step.sizeReport = numbers->front();
  }
  return step;
}

// "Esc [" ...: parameters, then a final byte.
Step DecodeCsi(std::string_view bytes, bool expired) {
  if (bytes.size() == 2) return expired ? Done(2, AltKey('[')) : Incomplete();
  if (bytes[2] == '[') {
    // The Linux console's F1 to F5: "Esc [ [ A" to "Esc [ [ E".
    if (bytes.size() == 3) return expired ? Done(3) : Incomplete();
    const char letter = bytes[3];
    if (letter >= 'A' && letter <= 'E') {
      return Done(4, NamedKey(static_cast<Named>(static_cast<int>(Named::F1) + (letter - 'A')), 0));
    }
    return Done(4);
  }
  std::size_t i = 2;
  bool intermediate = false;  // no key sequence has intermediate bytes
  while (i < bytes.size() && i < kLongestSequence) {
    const char c = bytes[i];
    if (c == '$' || (c >= 0x40 && c <= 0x7e)) {
      // '$' would be an intermediate byte, but rxvt ends Shift sequences with it.
      if (intermediate) return Done(i + 1);
      if (c == 't') return SizeReport(bytes.substr(2, i - 2), i + 1);
      return Done(i + 1, CsiKey(bytes.substr(2, i - 2), c));
    }
    if (c >= 0x30 && c <= 0x3f) {
      ++i;
    } else if (c >= 0x20 && c <= 0x2f) {
      intermediate = true;
      ++i;
    } else {
      return Done(i);  // cut off by a byte that has no place in a sequence
    }
  }
  if (i >= kLongestSequence) return Done(i);
  return expired ? Done(bytes.size()) : Incomplete();
}

std::optional<DecodedKey> Ss3Key(std::string_view parameters, char final) {
  const auto numbers = Parameters(parameters);
  if (!numbers) return std::nullopt;
  if (final == 'M') return AsKey(Key{13, ScanCode::Enter});  // keypad Enter
  for (const auto& entry : kKeypad) {
    if (entry.letter == final) return AsKey(KeyForCharacter(entry.typed));
  }
  if (auto named = FindLetter(kLetterKeys, final)) return NamedKey(*named, LetterModifiers(*numbers));
  if (auto named = FindLetter(kRxvtArrows, final)) return NamedKey(*named, kCtrl);
  return std::nullopt;
}

bool IsSs3Final(char c) {
  if (c == 'M') return true;
  for (const auto& entry : kKeypad) {
    if (entry.letter == c) return true;
  }
  return FindLetter(kLetterKeys, c).has_value() || FindLetter(kRxvtArrows, c).has_value();
}

// "Esc O" and a final letter, with modifier digits in between on some terminals.
Step DecodeSs3(std::string_view bytes, bool expired) {
  std::size_t i = 2;
  while (i < bytes.size() && i < kLongestSequence &&
         ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) {
    ++i;
  }
  if (i == bytes.size()) {
    if (!expired) return Incomplete();
    return i == 2 ? Done(2, AltKey('O')) : Done(i);
  }
  const char final = bytes[i];
  if (i == 2 && !IsSs3Final(final)) {
    // Not a sequence after all: Alt-O, and the next byte stands on its own.
    return Done(2, AltKey('O'));
  }
  if (final < 0x40 || final > 0x7e) return Done(i);
  return Done(i + 1, Ss3Key(bytes.substr(2, i - 2), final));
}

Step DecodeEscape(std::string_view bytes, bool expired) {
  if (bytes.size() == 1) return expired ? Done(1, AsKey(Key{27, ScanCode::Esc})) : Incomplete();
  const char next = bytes[1];
  if (next == '[') return DecodeCsi(bytes, expired);
  if (next == 'O') return DecodeSs3(bytes, expired);
  if (IsPrintable(next)) return Done(2, AltKey(next));
  // Esc before another control byte (a second Esc, Enter) is Esc on its own:
  // keys typed ahead arrive together and must not merge into one.
  return Done(1, AsKey(Key{27, ScanCode::Esc}));
}

// A character typed as UTF-8, as its code page 437 byte.
Step DecodeUtf8Character(std::string_view bytes, bool expired) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t need = 0;
  if ((lead & 0xE0) == 0xC0) {
    need = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 4;
  }
  const DecodedKey refused{Key{}, true};
  if (need == 0) return Done(1, refused);
  std::size_t have = 1;
  while (have < need && have < bytes.size() && (static_cast<unsigned char>(bytes[have]) & 0xC0) == 0x80) {
    ++have;
  }
  if (have < need) {
    if (have == bytes.size() && !expired) return Incomplete();
    return Done(have, refused);
  }
  std::size_t pos = 0;
  const auto ch = DecodeUtf8(bytes.substr(0, need), pos);
  // A code point below 0x80 here is an overlong form, never typed honestly.
  if (!ch || *ch < 0x80) return Done(need, refused);
  const auto byte = UnicodeToCp437(*ch);
  // The glyphs of the control bytes (a note for 13, a smiling face for 1)
  // would arrive as control keys: a typed note would act as Enter.
  if (!byte || *byte < 0x20) return Done(need, refused);
  return Done(need, AsKey(Key{*byte, ScanCode::None}));
}

// A character typed in the locale's character set, as its code page 437 byte.
Step DecodeLocaleCharacter(std::string_view bytes, bool expired) {
  const DecodedKey refused{Key{}, true};
  std::mbstate_t state{};
  wchar_t ch = 0;
  const std::size_t used = std::mbrtowc(&ch, bytes.data(), bytes.size(), &state);
  if (used == static_cast<std::size_t>(-2)) return expired ? Done(bytes.size(), refused) : Incomplete();
  if (used == static_cast<std::size_t>(-1) || used == 0) return Done(1, refused);
  // wchar_t holds the character's Unicode value where the C library says so.
  static_assert(__STDC_ISO_10646__ > 0, "wide characters must be Unicode");
  const auto byte = ch < 0x80 ? std::nullopt : UnicodeToCp437(static_cast<char32_t>(ch));
  if (!byte || *byte < 0x20) return Done(used, refused);
  return Done(used, AsKey(Key{*byte, ScanCode::None}));
}

Step DecodePlainByte(char byte) {
  for (const auto& entry : kControlKeys) {
    if (entry.byte == byte) return Done(1, AsKey(entry.key));
  }
  return Done(1, AsKey(KeyForCharacter(byte)));
}

}  // namespace

void KeyDecoder::AddSequence(std::string_view bytes, Key key) {
  if (bytes.size() < 2 || bytes.front() != kEsc) return;
  for (auto& sequence : added_) {
    if (sequence.bytes == bytes) {
      sequence.key = key;
      return;
    }
  }
  added_.push_back(Sequence{std::string(bytes), key});
}

void KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  expired_ = false;
}

int EscDelayMilliseconds(const char* escDelay, bool networkLogin) {
  // A local terminal sends a key's sequence in one write; over a network a
  // sequence may be split between packets, so it is given longer there.
  constexpr int kLocalDelayMs = 40;
  constexpr int kNetworkDelayMs = 100;
  constexpr long kLongestDelayMs = 60'000;
  if (escDelay != nullptr && *escDelay != '\0') {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(escDelay, &end, 10);
    if (errno == 0 && *end == '\0' && value >= 0 && value <= kLongestDelayMs) return static_cast<int>(value);
  }
  return networkLogin ? kNetworkDelayMs : kLocalDelayMs;
}

int EscDelayFromEnvironment() {
  const bool networkLogin = std::getenv("SSH_CONNECTION") != nullptr || std::getenv("SSH_TTY") != nullptr;
  return EscDelayMilliseconds(std::getenv("ESCDELAY"), networkLogin);
}

std::optional<DecodedKey> KeyDecoder::Next() {
  while (!pending_.empty()) {
    const Step step = DecodeFront();
    if (step.incomplete) return std::nullopt;
    pending_.erase(0, step.length);
    if (step.sizeReport == 8) textAreaReported_ = true;
    if (step.sizeReport == 4) pixelSizeReported_ = true;
    if (step.key) return step.key;
  }
  return std::nullopt;
}

bool KeyDecoder::HoldsPrefix() const { return !pending_.empty() && DecodeFront().incomplete; }

void KeyDecoder::Expire() { expired_ = true; }

DecodeStep KeyDecoder::MatchAdded() const {
  const std::string_view held = pending_;
  std::size_t longest = 0;
  Key key;
  bool prefixOfLonger = false;
  for (const auto& sequence : added_) {
    if (held.starts_with(sequence.bytes)) {
      if (sequence.bytes.size() > longest) {
        longest = sequence.bytes.size();
        key = sequence.key;
      }
    } else if (std::string_view(sequence.bytes).starts_with(held)) {
      prefixOfLonger = true;
    }
  }
  if (longest > 0) return Done(longest, AsKey(key));
  if (prefixOfLonger && !expired_) return Incomplete();
  return Step{false, 0, std::nullopt};  // no added sequence applies
}

DecodeStep KeyDecoder::DecodeFront() const {
  const std::string_view held = pending_;
  if (held.front() == kEsc) {
    const Step added = MatchAdded();
    if (added.incomplete || added.length > 0) return added;
    return DecodeEscape(held, expired_);
  }
  if (static_cast<unsigned char>(held.front()) >= 0x80) {
    return charset_ == Charset::Utf8 ? DecodeUtf8Character(held, expired_)
                                     : DecodeLocaleCharacter(held, expired_);
  }
  return DecodePlainByte(held.front());
}

}  // namespace vantrell
