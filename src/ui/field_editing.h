#pragma once
#include <cstdint>

#include "platform/key.h"
#include "screen/drawing.h"
#include "ui/console.h"
#include "ui/keyboard.h"

namespace vantrell {

// The longest text a field editor works on.
inline constexpr int kMaxFieldLength = 65;

// While a field is edited the cursor shape tells whether typing inserts or
// overwrites.
inline void ShowInsertMode(Console& console) {
  SetCursorShape(console.screen, console.insertMode ? CursorShape::Insert : CursorShape::Normal);
}

// Insert mode is one setting for every field, so it carries over to the next.
inline void ToggleInsertMode(Console& console) {
  console.insertMode = !console.insertMode;
  ShowInsertMode(console);
}

// Left at a field's first position or Right past its last one. The grids take
// Ctrl-Left and Ctrl-Right as "the user walked out of the cell"; a caller
// without them gets a beep. True when the field ends, with key set.
inline bool LeaveAtEdge(Console& console, const KeySet& exitKeys, std::uint8_t edgeCode,
                        std::uint8_t& key) {
  if (exitKeys.Contains(edgeCode)) {
    key = edgeCode;
    return true;
  }
  Beep(console);
  return false;
}

// Left, Right, Home and End move the cursor the same way in every field;
// Left at the start and Right at the end may leave it (LeaveAtEdge).
enum class CursorMove { NotAMove, Moved, LeftField };

inline CursorMove MoveFieldCursor(Console& console, std::uint8_t code, int& cursor, int length,
                                  const KeySet& exitKeys, std::uint8_t& key) {
  switch (code) {
    case scan::Left:
      if (cursor > 0) {
        --cursor;
      } else if (LeaveAtEdge(console, exitKeys, scan::CtrlLeft, key)) {
        return CursorMove::LeftField;
      }
      return CursorMove::Moved;
    case scan::Right:
      if (cursor < length) {
        ++cursor;
      } else if (LeaveAtEdge(console, exitKeys, scan::CtrlRight, key)) {
        return CursorMove::LeftField;
      }
      return CursorMove::Moved;
    case scan::Home: cursor = 0; return CursorMove::Moved;
    case scan::End: cursor = length; return CursorMove::Moved;
    default: return CursorMove::NotAMove;
  }
}

}  // namespace vantrell
