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

}  // namespace vantrell
