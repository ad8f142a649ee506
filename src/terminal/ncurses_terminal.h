#pragma once
#include <chrono>
#include <optional>
#include <stdexcept>

#include "terminal/colour_map.h"
#include "terminal/colour_pair_cache.h"
#include "terminal/key_decoder.h"
#include "terminal/screen_placement.h"
#include "terminal/terminal.h"
#include "terminal/terminal_session.h"

namespace vantrell {

// Raised by WaitKey and PollKey when the terminal has gone away (its input
// ended or fails) or a hang-up, termination or interrupt signal asked the
// program to end (`signal` then names it; the terminal is already put back).
// Nothing can be shown or read any more; the program should keep what it
// must and end without asking anything.
class TerminalHangup : public std::runtime_error {
 public:
  explicit TerminalHangup(int signalNumber = TerminalRestore::EndingSignal())
      : std::runtime_error("the terminal has gone away"), signal(signalNumber) {}
  int signal;
};

// Raised by WaitKey and PollKey when the user quits at the request to
// enlarge a terminal that is too small. The program ends as after a hang-up
// (unsaved changes are kept in the recovery copy), except that the terminal
// is still there and is put back when the NcursesTerminal goes.
class TerminalQuit : public TerminalHangup {
 public:
  TerminalQuit() : TerminalHangup(0) {}
};

// The program's screen on the real terminal, through ncursesw.
//
// Present shows the 80x25 screen centred in the terminal, the margin blank
// in the terminal's own colours, or on a terminal of 24 lines without the
// spare row of the full screen shown (ScreenPlacement); each code page 437
// byte as its glyph (TerminalGlyph: Unicode in a UTF-8 locale, line drawing
// and ASCII in any other; 0x00 as a blank, so no control byte ever reaches
// the terminal); each attribute in the closest colours the terminal has.
// While the terminal is smaller than 80x24 it shows a request to enlarge it
// instead, saying how and how to quit (resize only where the terminal
// answers the size requests resize makes); keys typed meanwhile are
// dropped, since nobody sees what they would do, and the picture comes back
// as soon as the terminal is large enough again.
//
// Only the cells that changed since the last frame go to ncurses, and a
// frame is held back while a key is already waiting (but shown at least
// every 100 ms), so that a burst of keys costs one frame, not one a key.
// The frame is always out before the terminal waits for input.
//
// Keys come from KeyDecoder. A typed character that code page 437 lacks
// comes as kRefusedCharacter.
//
// Owns the TerminalSession, so the terminal is put back when this object goes.
class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void Present(const Screen& screen) override;
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Bell() override;
  int Lines() const override;

  // Whether the terminal shows colours, for choosing the colour palettes.
  bool HasColours() const { return depth_ != ColourDepth::Mono; }

 private:
  enum class Wait { Forever, EscDelay, None };

  void ShowFrame();
  void ShowPendingFrame();
  // True when a key's bytes have arrived that no frame has answered yet.
  bool KeyWaiting();
  void Draw();
  // Hands ncurses the cells that differ from drawn_; true when there were any.
  bool DrawChangedCells();
  void DrawEnlargeRequest();
  // Asks the terminal for its size, once, to learn whether resize would work.
  void AskForSize();
  // Reads the keys typed while the request shows: q, Esc or Ctrl-C quit
  // (TerminalQuit), all others are dropped.
  void DropKeysWhileTooSmall();
  void ShowCursorAndRefresh(bool cellsChanged);
  ScreenPlacement Placement() const;
  bool TooSmall() const;
  void FollowResize();
  void AddTerminalSequences();
  // Waits for input as told and feeds what came to the decoder; false when
  // nothing came in time.
  bool ReadInput(Wait wait);
  std::optional<Key> TakeKey(Wait wait);

  TerminalSession session_;
  ColourDepth depth_;
  bool unicode_;
  ColourPairCache pairs_;
  KeyDecoder decoder_;
  Screen shown_{};
  bool presented_ = false;
  bool framePending_ = false;                             // shown_ holds a frame the terminal has not seen
  std::chrono::steady_clock::time_point pendingSince_{};  // when the terminal fell behind
  Screen drawn_{};                                        // what ncurses' window holds
  bool drawnValid_ = false;                               // false: the window holds something else
  ScreenPlacement drawnPlacement_{0, 0, 0};               // where drawn_ went on the terminal
  bool sizeAsked_ = false;                                // the size requests went out
  bool requestNamesResize_ = false;                       // the enlarge request shown names resize
  std::optional<CursorShape> styledShape_;                // the shape last sent by sequence
  int visibility_ = -1;                                   // the curs_set level last set
};

}  // namespace vantrell
