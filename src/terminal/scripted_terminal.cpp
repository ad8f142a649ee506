#include "terminal/scripted_terminal.h"

namespace vantrell {

void ScriptedTerminal::Present(const Screen& screen) {
  if (!keepFrames) frames.clear();
  frames.push_back(screen);
}

Key ScriptedTerminal::WaitKey() {
  if (!frames.empty()) keyFrames.push_back(frames.back());
  if (keys.empty()) throw ScriptExhausted();
  Key key = keys.front();
  keys.pop_front();
  return key;
}

std::optional<Key> ScriptedTerminal::PollKey() {
  ++polls;
  if (escWhen && escWhen()) {
    escWhen = nullptr;
    return KeyForCharacter('\x1b');
  }
  if (pollKeys.empty()) return std::nullopt;
  Key key = pollKeys.front();
  pollKeys.pop_front();
  return key;
}

void ScriptedTerminal::Type(std::string_view text) {
  for (char c : text) keys.push_back(KeyForCharacter(c));
}

}  // namespace vantrell
