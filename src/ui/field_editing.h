#pragma once
#include <cstdint>

#include "screen/drawing.h"
#include "terminal/key.h"
#include "ui/console.h"
#include "ui/keyboard.h"

namespace vantrell {

// The longest text a field editor works on.
inline constexpr int kMaxFieldLength = 65;

// The cursor shows while a field is edited, and only then: made visible for
// the life of this object, as it was afterwards.
class FieldCursor {
 public:
  explicit FieldCursor(Screen& screen) : screen_(screen), wasVisible_(screen.cursorVisible) {
    screen.cursorVisible = true;
  }
  ~FieldCursor() { screen_.cursorVisible = wasVisible_; }
  FieldCursor(const FieldCursor&) = delete;
  FieldCursor& operator=(const FieldCursor&) = delete;

 private:
  Screen& screen_;
  bool wasVisible_;
};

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

// A key the field leaves on when the caller gave it as an exit key, and a beep
// otherwise. Left at a field's first position or Right past its last one come
// here as Ctrl-Left and Ctrl-Right: the grids take them as "the user walked
// out of the cell". True when the field ends, with key set.
inline bool LeaveOnKey(Console& console, const KeySet& exitKeys, ScanCode code, ScanCode& key) {
  if (exitKeys.Contains(code)) {
    key = code;
    return true;
  }
  Beep(console);
  return false;
}

// Left, Right, Home and End move the cursor the same way in every field;
// Left at the start and Right at the end may leave it (LeaveOnKey).
enum class CursorMove { NotAMove, Moved, LeftField };

inline CursorMove MoveFieldCursor(Console& console, ScanCode code, int& cursor, int length,
                                  const KeySet& exitKeys, ScanCode& key) {
  switch (code) {
    case ScanCode::Left:
      if (cursor > 0) {
        --cursor;
      } else if (LeaveOnKey(console, exitKeys, ScanCode::CtrlLeft, key)) {
        return CursorMove::LeftField;
      }
      return CursorMove::Moved;
    case ScanCode::Right:
      if (cursor < length) {
        ++cursor;
      } else if (LeaveOnKey(console, exitKeys, ScanCode::CtrlRight, key)) {
        return CursorMove::LeftField;
      }
      return CursorMove::Moved;
    case ScanCode::Home: cursor = 0; return CursorMove::Moved;
    case ScanCode::End: cursor = length; return CursorMove::Moved;
    default: return CursorMove::NotAMove;
  }
}

// One key in a field. The cursor keys and Ins mean the same in every field;
// ownKey takes the keys that edit this field's text and returns true for
// them; any other key ends the field when it is one of exitKeys, or beeps.
// True when the field ends, with key set.
template <typename OwnKey>
bool HandleFieldKey(Console& console, ScanCode code, int& cursor, int length, const KeySet& exitKeys,
                    ScanCode& key, OwnKey ownKey) {
  switch (MoveFieldCursor(console, code, cursor, length, exitKeys, key)) {
    case CursorMove::LeftField: return true;
    case CursorMove::Moved: return false;
    case CursorMove::NotAMove: break;
  }
  if (code == ScanCode::Ins) {
    ToggleInsertMode(console);
    return false;
  }
  if (ownKey(code)) return false;
  return LeaveOnKey(console, exitKeys, code, key);
}

}  // namespace vantrell
