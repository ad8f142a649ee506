/*
 * Answers key requests from queues filled beforehand and records what is presented, while
 * ShownLines renders a frame as text through the placement rules.
 */
#include "terminal/scripted_terminal.h"

#include "screen/screen_library.h"
#include "system/cp437.h"
#include "terminal/screen_placement.h"

namespace vantrell {

void ScriptedTerminal::Present(const Screen& screen) {
  if (!keepFrames) frames.clear();
  frames.push_back(screen);
}

Key ScriptedTerminal::WaitKey() {
  // Recorded before the empty check, so the frame on which the script ran out is kept too. A wait
  // before the first Present records nothing.
  if (!frames.empty()) keyFrames.push_back(frames.back());
  if (keys.empty()) throw ScriptExhausted();
  Key key = keys.front();
  keys.pop_front();
  return key;
}

std::optional<Key> ScriptedTerminal::PollKey() {
  ++polls;
  if (escWhen && escWhen()) {
    // Cleared so that Esc comes once; pollKeys is left untouched and serves the later polls.
    escWhen = nullptr;
    return KeyForCharacter('\x1b');
  }
  if (pollKeys.empty()) return std::nullopt;
  Key key = pollKeys.front();
  pollKeys.pop_front();
  return key;
}

std::vector<std::string> ScriptedTerminal::ShownLines(const Screen& screen) const {
  const ScreenPlacement placement(lines, Screen::kColumns, SpareRow(screen.fullScreen));
  if (!placement.Fits()) return {};
  // Lines that no row lands on stay empty strings: with 27 lines, the first and the last.
  std::vector<std::string> shown(static_cast<std::size_t>(lines));
  for (int row = 1; row <= Screen::kRows; ++row) {
    const int line = placement.Line(row);
    if (line < 0) continue;
    std::string bytes;
    for (int column = 1; column <= Screen::kColumns; ++column)
      bytes += static_cast<char>(screen.At(row, column).ch);
    shown[static_cast<std::size_t>(line)] = Cp437ToUtf8(bytes);
  }
  return shown;
}

void ScriptedTerminal::Type(std::string_view text) {
  for (char c : text) keys.push_back(KeyForCharacter(c));
}

}  // namespace vantrell
