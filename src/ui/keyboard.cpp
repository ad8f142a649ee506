/*
 * Presents the screen before each read, so drawing done since the last one shows, and gives waited
 * and polled keys the same normalised form.
 */
#include "ui/keyboard.h"

#include "ui/row_notice.h"

namespace vantrell {

Key NormaliseKey(Key key) {
  // Done first, so a Tab scan code arriving with 224 passes the zero test below.
  if (key.ch == 224) key.ch = 0;
  if (key.ch == 13) {
    key.scan = ScanCode::Enter;
  } else if (key.scan == ScanCode::Tab && key.ch == 0) {
    key.scan = ScanCode::ShiftTab;
  }
  return key;
}

Key GetKey(Console& console) {
  console.terminal.Present(console.screen);
  const Key key = NormaliseKey(console.terminal.WaitKey());
  // The restored row reaches the terminal only at the next Present; PollKey leaves a notice open.
  CloseRowNotice(console);
  return key;
}

std::optional<Key> PollKey(Console& console) {
  console.terminal.Present(console.screen);
  const std::optional<Key> key = console.terminal.PollKey();
  if (!key) return std::nullopt;
  return NormaliseKey(*key);
}

void Beep(Console& console) {
  if (console.soundOn) console.terminal.Bell();
}

}  // namespace vantrell
