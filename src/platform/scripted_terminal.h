#pragma once
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace vantrell {

// Raised when a test's program asks for a key after the script ran out, so a
// test fails instead of waiting for ever.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the scripted terminal ran out of keys") {}
};

// A terminal for tests: keys come from a queue, every presented frame and
// every bell is recorded.
class ScriptedTerminal : public Terminal {
 public:
  void Present(const Screen& screen) override;
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Bell() override { ++bells; }

  // Queues keys. Type() queues printable ASCII text with the scan codes of a
  // US keyboard, as the real terminal would decode it.
  void Press(Key key) { keys.push_back(key); }
  void Press(std::uint8_t ch, std::uint8_t scan) { keys.push_back(Key{ch, scan}); }
  void PressScan(std::uint8_t scan) { keys.push_back(Key{0, scan}); }
  void Type(std::string_view text);

  std::deque<Key> keys;
  std::vector<Screen> frames;
  int bells = 0;
  int polls = 0;
  // Keep every presented frame (off: only the latest).
  bool keepFrames = false;
  // Key polls find nothing: the queued keys are all for key waits, as from
  // a user who types nothing while a report prints.
  bool pollsFindNoKeys = false;
};

// The key a US PC keyboard gives for a printable ASCII character or a
// control character (Enter, Tab, Backspace, Esc and Ctrl-letters).
Key KeyForCharacter(char ch);

}  // namespace vantrell
