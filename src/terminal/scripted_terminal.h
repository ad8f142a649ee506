#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal.h"
#include "terminal/us_keyboard.h"

namespace vantrell {

// Raised when a test's program asks for a key after the script ran out, so a
// test fails instead of waiting for ever.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the scripted terminal ran out of keys") {}
};

// A terminal for tests: the keys waited for and the keys polled for (the
// checks while printing) come from queues of their own, so that keys meant
// for the screens after a report are never taken by its polls. Every
// presented frame and every bell is recorded.
class ScriptedTerminal : public Terminal {
 public:
  void Present(const Screen& screen) override;
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  int Lines() const override { return lines; }
  void Bell() override { ++bells; }

  // Queues keys. Type() queues printable ASCII text with the scan codes of a
  // US keyboard, as the real terminal would decode it.
  void Press(Key key) { keys.push_back(key); }
  void Press(std::uint8_t ch, ScanCode scan) { keys.push_back(Key{ch, scan}); }
  void PressScan(ScanCode scan) { keys.push_back(Key{0, scan}); }
  void Type(std::string_view text);

  std::deque<Key> keys;      // for key waits
  std::deque<Key> pollKeys;  // for key polls
  // When set, a poll finds Esc once this holds (a spooler has started, say).
  std::function<bool()> escWhen;
  std::vector<Screen> frames;
  // The screen shown when each key was waited for:
  // keyFrames[n] is the screen the n-th key was pressed on.
  std::vector<Screen> keyFrames;
  int bells = 0;
  int polls = 0;
  // Keep every presented frame (off: only the latest).
  bool keepFrames = false;

  // The terminal's height. The program's frames are the same at any height;
  // ShownLines tells what a real terminal of this many lines, 80 columns
  // wide, makes of one (ScreenPlacement): the lines as UTF-8 text, top
  // first; none when it is too small to show the screen.
  int lines = Screen::kRows;
  std::vector<std::string> ShownLines(const Screen& screen) const;
};

}  // namespace vantrell
