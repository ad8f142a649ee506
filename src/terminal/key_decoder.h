#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key.h"

namespace vantrell {

struct DecodeStep;

// How long, in milliseconds, a lone Esc waits for the rest of a sequence, by
// the convention of terminal programs: ESCDELAY when it is set to a number;
// otherwise longer over a network login (SSH_CONNECTION or SSH_TTY set),
// where a key's bytes may arrive apart, than on a local terminal, where they
// come in one write. escDelay is the variable's text (nullptr when unset).
int EscDelayMilliseconds(const char* escDelay, bool networkLogin);

// The same, read from this process's environment.
int EscDelayFromEnvironment();

// One thing the decoder made of the bytes: a key as the PC keyboard service
// would report it, or a typed character that code page 437 has no byte for.
// A refused character reaches the program as kRefusedCharacter.
struct DecodedKey {
  Key key;
  bool refused = false;
  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// Turns the bytes a terminal sends into PC keys. It knows the sequences of
// the common terminals (xterm and its followers, rxvt, the Linux console)
// itself, because terminfo entries often lack the modified keys, and takes
// any further sequences the terminal's own description names.
//
// It does no input and keeps no clock: the caller feeds what it read, takes
// keys with Next(), and when HoldsPrefix() says the held bytes might still
// grow into a longer sequence (a lone Esc, or Esc [ 1 ;), waits EscDelayMs()
// for more and calls Expire() if none came. Sequences that stand
// for no PC key (F11, Alt-Up, replies the terminal was never asked for) are
// swallowed whole, so none of their bytes turns into typed text.
class KeyDecoder {
 public:
  // How the bytes of a typed character are read: as UTF-8 (by the decoder's
  // own strict rules), or in the character set of the program's locale
  // (LC_CTYPE as setlocale left it, through mbrtowc), for a terminal that
  // is not UTF-8. Either way the character then goes to its code page byte.
  enum class Charset { Utf8, Locale };

  explicit KeyDecoder(Charset charset = Charset::Utf8, int escDelayMs = EscDelayFromEnvironment())
      : charset_(charset), escDelayMs_(escDelayMs) {}

  // How long to wait for more bytes while HoldsPrefix() is true.
  int EscDelayMs() const { return escDelayMs_; }

  // Adds a sequence of the terminal's own description. Only sequences that
  // start with Esc and have at least one more byte are taken, so a
  // description can never take over a plain typed character. A sequence
  // added here wins over the built-in reading of the same bytes.
  void AddSequence(std::string_view bytes, Key key);

  // Adds bytes read from the terminal.
  void Feed(std::string_view bytes);

  // The next key the bytes fed so far hold; nullopt when there is none yet.
  std::optional<DecodedKey> Next();

  // True when bytes are held that may be the start of a longer sequence.
  bool HoldsPrefix() const;

  // True when any bytes are held: a key, a sequence to swallow, or a prefix.
  bool HoldsBytes() const { return !pending_.empty(); }

  // No more bytes came in time: the held bytes are read as they stand (Esc
  // alone is Esc, Esc O alone is Alt-O, a cut-off sequence is dropped).
  void Expire();

  // True once the terminal has answered both requests for its size that
  // `resize -s` depends on: the text area in cells (Esc [ 18 t) and in
  // pixels (Esc [ 14 t). Many terminals refuse them (xterm unless its window
  // operations are allowed) or answer only one (tmux); the answers are
  // swallowed like any sequence that is no key.
  bool AnsweredSizeRequests() const { return textAreaReported_ && pixelSizeReported_; }

 private:
  struct Sequence {
    std::string bytes;
    Key key;
  };
  // What one look at the front of the held bytes gives.
  DecodeStep DecodeFront() const;
  DecodeStep MatchAdded() const;

  Charset charset_;
  int escDelayMs_;
  std::string pending_;
  std::vector<Sequence> added_;
  bool expired_ = false;
  bool textAreaReported_ = false;
  bool pixelSizeReported_ = false;
};

}  // namespace vantrell
