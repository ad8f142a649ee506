#pragma once
#include <optional>

#include "screen/screen.h"
#include "terminal/key.h"

namespace vantrell {

// The surface the program's video memory is shown on and its key source.
// The real one runs on ncursesw; tests use ScriptedTerminal.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen (cells, cursor position, visibility and shape).
  virtual void Present(const Screen& screen) = 0;
  // Waits for a key and returns it as the PC keyboard would.
  virtual Key WaitKey() = 0;
  // Returns a key if one is waiting, without waiting.
  virtual std::optional<Key> PollKey() = 0;
  // Sounds one beep of the program's tone and returns without waiting.
  virtual void Bell() = 0;
  // The lines the terminal has now, for a screen whose contents follow
  // them; the whole screen's when the terminal cannot tell.
  virtual int Lines() const { return Screen::kRows; }
};

}  // namespace vantrell
