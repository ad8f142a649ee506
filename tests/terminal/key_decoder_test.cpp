/*
 * Checks how terminal input bytes turn into PC keys, made of a character and a scan code, or into
 * refusals. Cases give bursts of bytes and the keys expected; the helpers run them through fresh
 * decoders twice, in whole bursts and byte by byte, and compare the results as text, so the way
 * reads split the input must not matter. A prefix still held at a burst's end is expired, as after
 * a silence on the line. The last tests cover the Esc delay and characters typed in the locale's
 * own character set.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace vantrell {
namespace {

DecodedKey K(std::uint8_t ch, ScanCode scan) { return DecodedKey{Key{ch, scan}, false}; }
// Describe prints no character or scan code for a refusal, so this one value matches whatever key
// a refused entry carries.
const DecodedKey kRefused{Key{}, true};

// Text makes a failed comparison readable: the x key with scan code 45 prints as (120,45), and an
// empty list prints as a word rather than a blank.
std::string Describe(const std::vector<DecodedKey>& keys) {
  std::string text;
  for (const auto& key : keys) {
    if (!text.empty()) text += ' ';
    if (key.refused) {
      text += "refused";
    } else {
      text += '(';
      text += std::to_string(key.key.ch);
      text += ',';
      text += std::to_string(RawCode(key.key.scan));
      text += ')';
    }
  }
  return text.empty() ? "nothing" : text;
}

// Input arrives in bursts; between two bursts the line goes quiet for longer
// than the Esc delay, so a held prefix is read as it stands.
struct DecoderCase {
  const char* name;
  std::vector<std::string> bursts;
  std::vector<DecodedKey> expected;
};

// Byte by byte stands for reads that may end anywhere inside a sequence; no silence falls between
// the bytes of one burst.
enum class Feeding { WholeBursts, ByteByByte };

// The decoder belongs to the caller, who can still ask after the last burst what it holds or has
// noted.
std::vector<DecodedKey> Decode(KeyDecoder& decoder, const std::vector<std::string>& bursts, Feeding feeding) {
  std::vector<DecodedKey> keys;
  auto drain = [&] {
    while (auto key = decoder.Next()) keys.push_back(*key);
  };
  for (const auto& burst : bursts) {
    if (feeding == Feeding::WholeBursts) {
      decoder.Feed(burst);
      drain();
    } else {
      for (char byte : burst) {
        // The view covers a loop variable, so the decoder has to take the byte over before the
        // next turn.
        decoder.Feed(std::string_view(&byte, 1));
        drain();
      }
    }
    // Time passes only here: Esc and s in one burst are Alt-S, but in two bursts the held Esc is
    // expired first and comes out as a key of its own.
    if (decoder.HoldsPrefix()) {
      decoder.Expire();
      drain();
    }
  }
  return keys;
}

void CheckCases(const std::vector<DecoderCase>& cases) {
  for (const auto& c : cases) {
    for (Feeding feeding : {Feeding::WholeBursts, Feeding::ByteByByte}) {
      KeyDecoder decoder;
      EXPECT_EQ(Describe(Decode(decoder, c.bursts, feeding)), Describe(c.expected))
          << c.name << (feeding == Feeding::WholeBursts ? " (whole)" : " (byte by byte)");
      // Expiring once per burst has to settle whatever was held, or a half-read sequence would run
      // on into later input.
      EXPECT_FALSE(decoder.HoldsPrefix()) << c.name;
    }
  }
}

// The number after the semicolon is one plus the modifiers, Shift 1, Alt 2 and Ctrl 4, so 2, 3 and
// 5 pick the three shifted sets. The numbers before ~ have a gap: 15 is F5 but 17 is F6, so one
// fixed offset would misread the keys from F6 on.
TEST(KeyDecoder, FunctionKeysInEveryCommonForm) {
  CheckCases({
      {"F1 SS3", {"\x1bOP"}, {K(0, ScanCode::F1)}},
      {"F2 SS3", {"\x1bOQ"}, {K(0, ScanCode::F2)}},
      {"F3 SS3", {"\x1bOR"}, {K(0, ScanCode::F3)}},
      {"F4 SS3", {"\x1bOS"}, {K(0, ScanCode::F4)}},
      {"F1 CSI P", {"\x1b[P"}, {K(0, ScanCode::F1)}},
      {"F1 rxvt", {"\x1b[11~"}, {K(0, ScanCode::F1)}},
      {"F4 rxvt", {"\x1b[14~"}, {K(0, ScanCode::F4)}},
      {"F5", {"\x1b[15~"}, {K(0, ScanCode::F5)}},
      {"F6", {"\x1b[17~"}, {K(0, ScanCode::F6)}},
      {"F7", {"\x1b[18~"}, {K(0, ScanCode::F7)}},
      {"F8", {"\x1b[19~"}, {K(0, ScanCode::F8)}},
      {"F9", {"\x1b[20~"}, {K(0, ScanCode::F9)}},
      {"F10", {"\x1b[21~"}, {K(0, ScanCode::F10)}},
      {"F1 Linux console", {"\x1b[[A"}, {K(0, ScanCode::F1)}},
      {"F5 Linux console", {"\x1b[[E"}, {K(0, ScanCode::F5)}},
      {"Shift-F1", {"\x1b[1;2P"}, {K(0, ScanCode::ShiftF1)}},
      {"Ctrl-F1", {"\x1b[1;5P"}, {K(0, ScanCode::CtrlF1)}},
      {"Alt-F1 is Shift-Tab after the remap", {"\x1b[1;3P"}, {K(0, ScanCode::AltF1)}},
      {"Shift-F5", {"\x1b[15;2~"}, {K(0, ScanCode::ShiftF5)}},
      {"Ctrl-F10", {"\x1b[21;5~"}, {K(0, ScanCode::CtrlF10)}},
      {"Alt-F10", {"\x1b[21;3~"}, {K(0, ScanCode::AltF10)}},
      {"Shift-F3 old SS3 form", {"\x1bO2R"}, {K(0, ScanCode::ShiftF3)}},
  });
}

// Shift changes nothing on these keys: 1;2A is plain Up. The case of the last letter does matter,
// and so does what leads it: rxvt's small d after Esc [ is Shift-Left, but after Esc O it is
// Ctrl-Left, as the next test has it.
TEST(KeyDecoder, CursorAndEditingKeys) {
  CheckCases({
      {"Up", {"\x1b[A"}, {K(0, ScanCode::Up)}},
      {"Down", {"\x1b[B"}, {K(0, ScanCode::Down)}},
      {"Right", {"\x1b[C"}, {K(0, ScanCode::Right)}},
      {"Left", {"\x1b[D"}, {K(0, ScanCode::Left)}},
      {"Up application mode", {"\x1bOA"}, {K(0, ScanCode::Up)}},
      {"Left application mode", {"\x1bOD"}, {K(0, ScanCode::Left)}},
      {"Home CSI H", {"\x1b[H"}, {K(0, ScanCode::Home)}},
      {"Home SS3 H", {"\x1bOH"}, {K(0, ScanCode::Home)}},
      {"Home 1~", {"\x1b[1~"}, {K(0, ScanCode::Home)}},
      {"Home rxvt 7~", {"\x1b[7~"}, {K(0, ScanCode::Home)}},
      {"End CSI F", {"\x1b[F"}, {K(0, ScanCode::End)}},
      {"End SS3 F", {"\x1bOF"}, {K(0, ScanCode::End)}},
      {"End 4~", {"\x1b[4~"}, {K(0, ScanCode::End)}},
      {"End rxvt 8~", {"\x1b[8~"}, {K(0, ScanCode::End)}},
      {"PgUp", {"\x1b[5~"}, {K(0, ScanCode::PgUp)}},
      {"PgDn", {"\x1b[6~"}, {K(0, ScanCode::PgDn)}},
      {"Ins", {"\x1b[2~"}, {K(0, ScanCode::Ins)}},
      {"Del", {"\x1b[3~"}, {K(0, ScanCode::Del)}},
      {"Shift-Up is Up", {"\x1b[1;2A"}, {K(0, ScanCode::Up)}},
      {"Shift-Left rxvt is Left", {"\x1b[d"}, {K(0, ScanCode::Left)}},
      {"Shift-Del is Del", {"\x1b[3;2~"}, {K(0, ScanCode::Del)}},
  });
}

// Modifier 6 is 1 plus Shift 1 plus Ctrl 4, and the Ctrl decides. A lone 5 is read by the byte
// that ends the sequence: before D it is the modifier of the old form, before ~ it is the number
// of PgUp.
TEST(KeyDecoder, ControlCombinationsOfCursorKeys) {
  CheckCases({
      {"Ctrl-Left", {"\x1b[1;5D"}, {K(0, ScanCode::CtrlLeft)}},
      {"Ctrl-Right", {"\x1b[1;5C"}, {K(0, ScanCode::CtrlRight)}},
      {"Ctrl-End", {"\x1b[1;5F"}, {K(0, ScanCode::CtrlEnd)}},
      {"Ctrl-End 4~", {"\x1b[4;5~"}, {K(0, ScanCode::CtrlEnd)}},
      {"Ctrl-Home", {"\x1b[1;5H"}, {K(0, ScanCode::CtrlHome)}},
      {"Ctrl-PgUp", {"\x1b[5;5~"}, {K(0, ScanCode::CtrlPgUp)}},
      {"Ctrl-PgDn", {"\x1b[6;5~"}, {K(0, ScanCode::CtrlPgDn)}},
      {"Ctrl-Shift-Left is Ctrl-Left", {"\x1b[1;6D"}, {K(0, ScanCode::CtrlLeft)}},
      {"Ctrl-Left old form", {"\x1b[5D"}, {K(0, ScanCode::CtrlLeft)}},
      {"Ctrl-Left rxvt", {"\x1bOd"}, {K(0, ScanCode::CtrlLeft)}},
      {"Ctrl-Right rxvt", {"\x1bOc"}, {K(0, ScanCode::CtrlRight)}},
      {"Ctrl-End rxvt", {"\x1b[8^"}, {K(0, ScanCode::CtrlEnd)}},
      {"Ctrl-Left SS3 with modifier", {"\x1bO5D"}, {K(0, ScanCode::CtrlLeft)}},
  });
}

// Esc [ and forty digits: far longer than any key's sequence.
std::string EndlessParameters() {
  std::string bytes = "\x1b[";
  // The decoder gives up after 32 bytes, Esc [ and thirty digits, which are lost; the ten digits
  // left over come out as typed 1s, then the x.
  bytes.append(40, '1');
  bytes += 'x';
  return bytes;
}

// A control byte inside a sequence drops what came before it but still counts itself, so the \r
// after an unfinished 1; is Enter.
TEST(KeyDecoder, SequencesWithoutAPcKeyAreSwallowedWhole) {
  // The x after each shows that no byte of the sequence leaks into the text.
  CheckCases({
      {"F11", {"\x1b[23~x"}, {K('x', ScanCodeOf(45))}},
      {"F12", {"\x1b[24~x"}, {K('x', ScanCodeOf(45))}},
      {"Alt-Up", {"\x1b[1;3Ax"}, {K('x', ScanCodeOf(45))}},
      {"Ctrl-Up", {"\x1b[1;5Ax"}, {K('x', ScanCodeOf(45))}},
      {"Ctrl-Del", {"\x1b[3;5~x"}, {K('x', ScanCodeOf(45))}},
      {"unknown number", {"\x1b[99~x"}, {K('x', ScanCodeOf(45))}},
      {"keypad 5", {"\x1b[Ex"}, {K('x', ScanCodeOf(45))}},
      {"device attributes reply", {"\x1b[?1;2cx"}, {K('x', ScanCodeOf(45))}},
      {"mouse report", {"\x1b[<0;12;5Mx"}, {K('x', ScanCodeOf(45))}},
      {"intermediate byte", {"\x1b[2 qx"}, {K('x', ScanCodeOf(45))}},
      {"cut off by a control byte", {"\x1b[1;\r"}, {K(13, ScanCode::Enter)}},
      {"cut off by the line going quiet", {"\x1b[1;5", "x"}, {K('x', ScanCodeOf(45))}},
      {"endless parameters",
       {EndlessParameters()},
       {K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)),
        K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)),
        K('1', ScanCodeOf(2)), K('1', ScanCodeOf(2)), K('x', ScanCodeOf(45))}},
  });
}

// resize -s needs the terminal to answer both size requests; an answer is
// never a key, and only the two answers together count.
TEST(KeyDecoder, AnswersToTheSizeRequestsAreNotedAndSwallowed) {
  // A report counts only with all three numbers: 8 and two more for the cells, 4 and two more for
  // the pixels. Their order does not matter, nor whether they share a burst. Reports 3 and 9 are
  // swallowed without counting.
  const struct {
    const char* name;
    std::vector<std::string> bursts;
    bool answered;
  } cases[] = {
      {"nothing", {"x"}, false},
      {"cells only, as tmux answers", {"\x1b[8;80;24tx"}, false},
      {"pixels only", {"\x1b[4;550;880tx"}, false},
      {"both, as xterm with window operations", {"\x1b[8;25;80t\x1b[4;550;880tx"}, true},
      {"both, apart", {"\x1b[4;550;880t", "\x1b[8;25;80tx"}, true},
      {"other window reports", {"\x1b[3;0;0t\x1b[9;1;1tx"}, false},
      {"too few numbers", {"\x1b[8;25t\x1b[4;550tx"}, false},
  };
  for (const auto& c : cases) {
    for (Feeding feeding : {Feeding::WholeBursts, Feeding::ByteByByte}) {
      KeyDecoder decoder;
      // The same single x is expected in every case, so a report that turned into a key would show
      // here.
      EXPECT_EQ(Describe(Decode(decoder, c.bursts, feeding)), Describe({K('x', ScanCodeOf(45))})) << c.name;
      EXPECT_EQ(decoder.AnsweredSizeRequests(), c.answered) << c.name;
    }
  }
}

// The character tells the combination and the scan code tells the key: Ctrl-C is 3 with AltC,
// while Alt-C is 0 with the same scan code. Ctrl with a letter gives the letter's place in the
// alphabet, S being 19. Ctrl-H, Ctrl-I, Ctrl-J and Ctrl-M send the very bytes of Backspace, Tab,
// LF and Enter, so they cannot be told from those keys.
TEST(KeyDecoder, ControlAndEditingCharacters) {
  CheckCases({
      {"Tab", {"\t"}, {K(9, ScanCode::Tab)}},
      {"Shift-Tab", {"\x1b[Z"}, {K(0, ScanCode::Tab)}},
      {"Enter", {"\r"}, {K(13, ScanCode::Enter)}},
      {"keypad Enter", {"\x1bOM"}, {K(13, ScanCode::Enter)}},
      {"Backspace as DEL", {"\x7f"}, {K(8, ScanCode::Backspace)}},
      {"Backspace as BS", {"\b"}, {K(8, ScanCode::Backspace)}},
      {"Ctrl-C is a key", {"\x03"}, {K(3, ScanCode::AltC)}},
      {"Ctrl-A", {"\x01"}, {K(1, ScanCodeOf(30))}},
      {"Ctrl-S", {"\x13"}, {K(19, ScanCode::AltS)}},
      {"Ctrl-Z", {"\x1a"}, {K(26, ScanCodeOf(44))}},
      {"LF is Enter, as keypad Enter arrives under tmux", {"\n"}, {K(13, ScanCode::Enter)}},
      {"Ctrl-@", {std::string(1, '\0')}, {K(0, ScanCodeOf(3))}},
      {"Ctrl-Backslash", {"\x1c"}, {K(28, ScanCodeOf(43))}},
      {"Ctrl-]", {"\x1d"}, {K(29, ScanCodeOf(27))}},
  });
}

// Esc joins the next byte only within a burst and only if the two make an Alt key or a sequence;
// otherwise it is a key and the next byte is read afresh. Esc [ and Esc O may begin a sequence, so
// they become Alt-[ and Alt-O only when none follows. Some literals are split because a hex escape
// takes in every hex digit after it: written in one piece, Esc and c would be the single escape
// 0x1bc.
TEST(KeyDecoder, EscAloneAndAsAltPrefix) {
  CheckCases({
      {"lone Esc", {"\x1b"}, {K(27, ScanCode::Esc)}},
      {"Esc then a letter after a pause", {"\x1b", "s"}, {K(27, ScanCode::Esc), K('s', ScanCode::AltS)}},
      {"two Escs together", {"\x1b\x1b"}, {K(27, ScanCode::Esc), K(27, ScanCode::Esc)}},
      {"Esc and Enter together", {"\x1b\r"}, {K(27, ScanCode::Esc), K(13, ScanCode::Enter)}},
      {"Esc before an arrow", {"\x1b\x1b[A"}, {K(27, ScanCode::Esc), K(0, ScanCode::Up)}},
      {"Alt-S", {"\x1bs"}, {K(0, ScanCode::AltS)}},
      {"Alt-Shift-S", {"\x1bS"}, {K(0, ScanCode::AltS)}},
      {"Alt-C",
       {"\x1b"
        "c"},
       {K(0, ScanCode::AltC)}},
      {"Alt-X", {"\x1bx"}, {K(0, ScanCodeOf(45))}},
      {"Alt-1 is F1",
       {"\x1b"
        "1"},
       {K(0, ScanCode::F1)}},
      {"Alt-5 is F5",
       {"\x1b"
        "5"},
       {K(0, ScanCode::F5)}},
      {"Alt-9 is F9",
       {"\x1b"
        "9"},
       {K(0, ScanCode::F9)}},
      {"Alt-0 is F10",
       {"\x1b"
        "0"},
       {K(0, ScanCode::F10)}},
      {"Alt-minus", {"\x1b-"}, {K(0, ScanCode::AltMinus)}},
      {"Alt-equals", {"\x1b="}, {K(0, ScanCode::AltEquals)}},
      {"Alt-[ alone", {"\x1b["}, {K(0, ScanCodeOf(26))}},
      {"Alt-O alone", {"\x1bO"}, {K(0, ScanCodeOf(24))}},
      {"Alt-O then a byte that ends no sequence",
       {"\x1bO\r"},
       {K(0, ScanCodeOf(24)), K(13, ScanCode::Enter)}},
      {"Alt-O then a letter that ends no sequence",
       {"\x1bOz"},
       {K(0, ScanCodeOf(24)), K('z', ScanCodeOf(44))}},
  });
}

// The scan code names the key and not the character, so s and S share one. Keypad keys in
// application mode get the codes of the number row: 8 has 9, counting on from 2 for the digit 1.
TEST(KeyDecoder, PrintableAsciiWithUsScanCodes) {
  CheckCases({
      {"small s", {"s"}, {K('s', ScanCode::AltS)}},
      {"capital S", {"S"}, {K('S', ScanCode::AltS)}},
      {"digit", {"1"}, {K('1', ScanCodeOf(2))}},
      {"blank", {" "}, {K(' ', ScanCode::Space)}},
      {"tilde", {"~"}, {K('~', ScanCodeOf(41))}},
      {"a word", {"Ab."}, {K('A', ScanCodeOf(30)), K('b', ScanCodeOf(48)), K('.', ScanCodeOf(52))}},
      {"keypad digit in application mode", {"\x1bOx"}, {K('8', ScanCodeOf(9))}},
      {"keypad minus in application mode", {"\x1bOm"}, {K('-', ScanCodeOf(12))}},
  });
}

// Characters outside ASCII have no key on the US layout, hence the empty scan code. A refusal
// stands for a whole character, so the four bytes of the emoji give one and not four. The note
// sign is refused although the code page draws it as byte 13, since that byte would be taken for
// Enter. A letter that cuts a character short is still read as itself.
TEST(KeyDecoder, Utf8CharactersBecomeCodePageBytes) {
  CheckCases({
      {"e acute", {"\xc3\xa9"}, {K(0x82, ScanCode::None)}},
      {"pound sign", {"\xc2\xa3"}, {K(0x9c, ScanCode::None)}},
      {"light shade", {"\xe2\x96\x91"}, {K(0xb0, ScanCode::None)}},
      {"Greek mu look-alike", {"\xce\xbc"}, {K(0xe6, ScanCode::None)}},
      {"euro sign is refused", {"\xe2\x82\xac"}, {kRefused}},
      {"emoji is refused", {"\xf0\x9f\x98\x80"}, {kRefused}},
      {"a control byte's glyph is refused, not Enter", {"\xe2\x99\xaa"}, {kRefused}},
      {"stray continuation byte",
       {"\x80"
        "a"},
       {kRefused, K('a', ScanCodeOf(30))}},
      {"overlong form of A", {"\xc1\x81"}, {kRefused}},
      {"lead byte cut off by a letter",
       {"\xc3"
        "A"},
       {kRefused, K('A', ScanCodeOf(30))}},
      {"lead byte cut off by the line going quiet", {"\xe2\x96", "a"}, {kRefused, K('a', ScanCodeOf(30))}},
      {"invalid lead byte", {"\xff"}, {kRefused}},
      {"refused character between letters",
       {"a\xe2\x82\xac"
        "b"},
       {K('a', ScanCodeOf(30)), kRefused, K('b', ScanCodeOf(48))}},
  });
}

// A held prefix is one that more bytes could still change. Esc [ A is complete and held no longer,
// while Esc [ 1;5 waits for its last byte.
TEST(KeyDecoder, HoldsOnlyWhatMayStillGrow) {
  struct Case {
    const char* name;
    std::string bytes;
    bool holds;
  };
  const Case cases[] = {
      {"nothing", "", false},
      {"a letter", "a", false},
      {"lone Esc", "\x1b", true},
      {"Esc [", "\x1b[", true},
      {"half a modified arrow", "\x1b[1;5", true},
      {"Esc O", "\x1bO", true},
      {"half a UTF-8 character", "\xe2\x96", true},
      {"a whole sequence", "\x1b[A", false},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    decoder.Feed(c.bytes);
    // Finished keys are taken out first and nothing is expired, so what remains is just the
    // prefix.
    while (decoder.Next()) {
    }
    EXPECT_EQ(decoder.HoldsPrefix(), c.holds) << c.name;
  }
}

// An added sequence goes before the built-in reading: 23~ is swallowed as F11 elsewhere but gives
// F2 here. With Esc O P Q added, Esc O P no longer yields F1 at once; it is held for the Q and
// becomes F1 when the line goes quiet. A plain character or a lone Esc cannot be taken over this
// way, or typing it would give a function key.
TEST(KeyDecoder, SequencesFromTheTerminalDescription) {
  struct Case {
    const char* name;
    std::string sequence;
    Key key;
    std::vector<std::string> bursts;
    std::vector<DecodedKey> expected;
  };
  // clang-format off
  const Case cases[] = {
      {"a sequence of its own", "\x1b[M~", Key{0, ScanCode::F1}, {"\x1b[M~"}, {K(0, ScanCode::F1)}},
      {"wins over the built-in reading", "\x1b[23~", Key{0, ScanCode::F2}, {"\x1b[23~"}, {K(0, ScanCode::F2)}},
      {"waits while it may still come", "\x1bOPQ", Key{0, ScanCode::F3}, {"\x1bOPQ"}, {K(0, ScanCode::F3)}},
      {"built-in reading when it did not come", "\x1bOPQ", Key{0, ScanCode::F3}, {"\x1bOP"}, {K(0, ScanCode::F1)}},
      {"no hold on a plain character", "a", Key{0, ScanCode::F1}, {"a"}, {K('a', ScanCodeOf(30))}},
      {"no hold on Esc alone", "\x1b", Key{0, ScanCode::F1}, {"\x1b", "a"}, {K(27, ScanCode::Esc), K('a', ScanCodeOf(30))}},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (Feeding feeding : {Feeding::WholeBursts, Feeding::ByteByByte}) {
      KeyDecoder decoder;
      decoder.AddSequence(c.sequence, c.key);
      EXPECT_EQ(Describe(Decode(decoder, c.bursts, feeding)), Describe(c.expected)) << c.name;
    }
  }
}

// A setting counts only if the whole text is a number in range; anything else falls back to 40, or
// 100 over a network login. So 50ms gives 40 and not 50, while 0 is kept and 25 beats the
// network's 100.
TEST(EscDelay, SetValueWinsElseLongerOverANetworkLogin) {
  struct Case {
    const char* name;
    const char* escDelay;  // nullptr: not set
    bool networkLogin;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"local default", nullptr, false, 40},
      {"network default", nullptr, true, 100},
      {"set locally", "250", false, 250},
      {"set wins over the network default", "25", true, 25},
      {"zero is a choice too", "0", true, 0},
      {"empty is unset", "", true, 100},
      {"not a number", "fast", false, 40},
      {"trailing text", "50ms", false, 40},
      {"negative", "-5", true, 100},
      {"beyond a minute", "600000", false, 40},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(EscDelayMilliseconds(c.escDelay, c.networkLogin), c.expected) << c.name;
}

// The thread takes a locale's character set for the test's length.
class ThreadLocale {
 public:
  // Takes over the locale, which must be a valid one: uselocale with a null handle only asks for
  // the current locale and would switch nothing.
  explicit ThreadLocale(locale_t locale) : locale_(locale) { previous_ = uselocale(locale_); }
  ~ThreadLocale() {
    // The thread has to leave the locale before it is freed, as a locale in use must not be.
    uselocale(previous_);
    freelocale(locale_);
  }
  // A copy would free the same locale a second time.
  ThreadLocale(const ThreadLocale&) = delete;
  ThreadLocale& operator=(const ThreadLocale&) = delete;

 private:
  locale_t locale_;
  locale_t previous_;
};

// The decoders read in the calling thread's locale, so a ThreadLocale has to be alive around this
// call.
void CheckLocaleCases(const std::vector<DecoderCase>& cases, const char* charset) {
  for (const auto& c : cases) {
    for (Feeding feeding : {Feeding::WholeBursts, Feeding::ByteByByte}) {
      KeyDecoder decoder(KeyDecoder::Charset::Locale);
      EXPECT_EQ(Describe(Decode(decoder, c.bursts, feeding)), Describe(c.expected))
          << charset << ": " << c.name << (feeding == Feeding::WholeBursts ? " (whole)" : " (byte by byte)");
    }
  }
}

TEST(KeyDecoder, TypedCharactersInTheLocalesCharacterSet) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  ASSERT_NE(utf8, static_cast<locale_t>(0)) << "no C.UTF-8 locale";
  {
    // Frees the locale at the end of this block and puts the thread back before the Latin-1 part
    // starts.
    const ThreadLocale inUtf8(utf8);
    CheckLocaleCases({{"e acute", {"\xc3\xa9"}, {K(130, ScanCode::None)}},
                      {"euro sign is refused", {"\xe2\x82\xac"}, {kRefused}},
                      {"a lead byte alone", {"\xc3", "a"}, {kRefused, K('a', ScanCodeOf(30))}},
                      {"ASCII stays itself", {"s"}, {K('s', ScanCode::AltS)}}},
                     "UTF-8");
  }
  // A Latin-1 locale of the test's own, since a machine need not have one.
  const test_support::ScratchDirectory scratch;
  // The quotes keep a path with blanks in one piece for the shell.
  const std::string build =
      "localedef -i en_US -f ISO-8859-1 '" + scratch.File("latin1") + "' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0)
    GTEST_SKIP() << "localedef cannot make a Latin-1 locale here (package locales)";
  // The C library keeps a little memory for good once it has looked along
  // LOCPATH, which the leak checker would count: the look-up and the cases
  // run in a child process that ends without that check.
  std::fflush(stdout);
  // Flushed just before, since text still in the buffer would be copied into the child and printed
  // twice.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("LOCPATH", scratch.path().c_str(), 1);
    // The name is that of the directory built above, found through LOCPATH, which is set in the
    // child alone so that the parent's environment stays as it was.
    locale_t latin1 = newlocale(LC_CTYPE_MASK, "latin1", static_cast<locale_t>(0));
    // A fatal assertion would return from the test and leave the child running on as a second test
    // program, so this one is not fatal and the cases are skipped by the check below.
    EXPECT_NE(latin1, static_cast<locale_t>(0)) << "the Latin-1 locale made above";
    if (latin1 != static_cast<locale_t>(0)) {
      const ThreadLocale inLatin1(latin1);
      CheckLocaleCases(
          {{"e acute is one byte", {"\xe9"}, {K(130, ScanCode::None)}},
           {"two accented letters", {"\xe9\xe8"}, {K(130, ScanCode::None), K(138, ScanCode::None)}},
           {"the UTF-8 bytes of e acute are two Latin-1 letters", {"\xc3\xa9"}, {kRefused, kRefused}},
           {"pound sign", {"\xa3"}, {K(156, ScanCode::None)}},
           {"currency sign is refused", {"\xa4"}, {kRefused}}},
          "Latin-1");
    }
    // _exit writes out no buffers, so failure messages would be lost without this. Failures noted
    // in the child are unknown to the parent, and the exit status carries them over.
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so it is taken up again.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal has no exit status to read, so this comes first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the Latin-1 cases failed (printed above)";
}

}  // namespace
}  // namespace vantrell
