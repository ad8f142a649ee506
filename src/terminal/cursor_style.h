#pragma once
#include <string>
#include <string_view>

namespace vantrell {

// How the cursor's shape is set on the terminal: the cursor-style sequences
// when the terminal has them, else nothing and the shapes fall back to the
// terminal's normal and "very visible" cursors.
struct CursorStyleSequences {
  std::string underline;  // the normal cursor
  std::string block;      // the insert-mode cursor
  std::string reset;      // back to the shape the user's terminal is set to
  bool Available() const { return !underline.empty(); }
};

// The sequences for a terminal whose description holds cursor-style string
// `setStyle` (a terminfo parameter string, or empty when the description
// lacks it). Many descriptions lack it for terminals that understand it, so
// xterm and the emulators that follow xterm get it anyway.
CursorStyleSequences CursorStyleFor(std::string_view termName, std::string_view setStyle, bool insideTmux);

// The same for the terminal ncurses was started on.
CursorStyleSequences CursorStyleForCurrentTerminal();

}  // namespace vantrell
