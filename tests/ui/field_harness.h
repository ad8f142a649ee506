#pragma once
// Drives a field editor key by key on the scripted terminal and reads back
// what the field showed after each key.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "screen/drawing.h"
#include "support/screen_text.h"
#include "terminal/scripted_terminal.h"
#include "ui/console.h"

namespace vantrell::test_support {

using Script = std::vector<Key>;

// Typed characters; "\r" is Enter, "\b" Backspace, "\x1b" Esc.
inline Script Typed(std::string_view text) {
  Script keys;
  for (char c : text) keys.push_back(KeyForCharacter(c));
  return keys;
}

// An extended key (no character), times times.
inline Script Press(ScanCode scanCode, int times = 1) {
  return Script(static_cast<std::size_t>(times), Key{0, scanCode});
}

inline Script Seq(std::initializer_list<Script> parts) {
  Script keys;
  for (const Script& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// What the field showed after a number of keys: its cells as UTF-8 and the
// cursor's offset from its first column.
struct FieldStep {
  int afterKeys;
  std::string cells;
  int cursor;
};

class FieldHarness {
 public:
  static constexpr int kRow = 5;
  static constexpr int kColumn = 10;
  static constexpr std::uint8_t kAround = 0x07;

  FieldHarness() {
    terminal.keepFrames = true;
    FillRect(console.screen, 1, 1, Screen::kRows, Screen::kColumns, kAround, '#');
  }

  void Queue(const Script& keys) {
    for (const Key& k : keys) terminal.Press(k);
  }

  // The screen as it was when the editor asked for key afterKeys + 1, i.e.
  // after it had handled afterKeys keys.
  const Screen& After(int afterKeys) const { return terminal.frames.at(static_cast<std::size_t>(afterKeys)); }

  static std::string Cells(const Screen& screen, int width) {
    return RowText(screen, kRow, kColumn, kColumn + width - 1);
  }
  static int CursorOffset(const Screen& screen) { return screen.cursorColumn - kColumn; }

  // Checks each step; returns a description of the first mismatch, or "".
  std::string CheckSteps(const std::vector<FieldStep>& steps, int width) const {
    for (const FieldStep& step : steps) {
      if (static_cast<std::size_t>(step.afterKeys) >= terminal.frames.size()) {
        return "no frame after " + std::to_string(step.afterKeys) + " keys";
      }
      const Screen& s = After(step.afterKeys);
      const std::string cells = Cells(s, width);
      if (cells != step.cells || CursorOffset(s) != step.cursor || s.cursorRow != kRow) {
        return "after " + std::to_string(step.afterKeys) + " keys: '" + cells + "' cursor " +
               std::to_string(CursorOffset(s)) + ", expected '" + step.cells + "' cursor " +
               std::to_string(step.cursor);
      }
    }
    return "";
  }

  ScriptedTerminal terminal;
  Console console{terminal};
};

}  // namespace vantrell::test_support
