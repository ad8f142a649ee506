#include "ui/menu.h"

#include "screen/drawing.h"
#include "ui/keyboard.h"

namespace vantrell {

namespace {

constexpr char kBlankItem = ' ';

// Typed characters from '!' to 'z' select by hot key; everything else is
// looked at by its scan code.
constexpr bool IsHotKeyCharacter(std::uint8_t ch) { return ch >= 33 && ch <= 122; }

constexpr char UpperCase(std::uint8_t ch) {
  return static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
}

// Walks forward from the current item, wrapping, to the next item with this
// hot key. Stopping at the starting item makes a letter two items share
// alternate between them and leaves the bar alone for a letter nobody has.
int NextItemWithHotKey(std::string_view hotKeys, int item, char hotKey) {
  const int n = static_cast<int>(hotKeys.size());
  int next = item;
  do {
    next = next == n ? 1 : next + 1;
  } while (hotKeys[next - 1] != hotKey && next != item);
  return next;
}

int ItemAbove(std::string_view hotKeys, int item) {
  const int n = static_cast<int>(hotKeys.size());
  if (item == 1) return n;
  do {
    --item;
  } while (hotKeys[item - 1] == kBlankItem && item != 1);
  return item;
}

int ItemBelow(std::string_view hotKeys, int item) {
  const int n = static_cast<int>(hotKeys.size());
  if (item == n) return 1;
  do {
    ++item;
  } while (hotKeys[item - 1] == kBlankItem && item != n);
  return item;
}

int MoveByScanCode(std::string_view hotKeys, int item, ScanCode scanCode) {
  switch (scanCode) {
    case ScanCode::Up: return ItemAbove(hotKeys, item);
    case ScanCode::Down: return ItemBelow(hotKeys, item);
    case ScanCode::Home: return 1;
    case ScanCode::End: return static_cast<int>(hotKeys.size());
    default: return item;
  }
}

// Alt-S and Alt-C share their scan codes with the plain letters and with
// Ctrl-S and Ctrl-C; only the character-less form is the Alt key.
bool EndsMenu(const KeySet& exitKeys, Key key) {
  if ((key.scan == ScanCode::AltS || key.scan == ScanCode::AltC) && key.ch != 0) return false;
  return exitKeys.Contains(key.scan);
}

}  // namespace

void RunMenu(Console& console, const MenuLines& lines, const KeySet& exitKeys, int& item, ScanCode& key) {
  Key pressed;
  RunMenu(console, lines, exitKeys, false, item, pressed);
  key = pressed.scan;
}

void RunMenu(Console& console, const MenuLines& lines, const KeySet& exitKeys, bool endsOnCtrlC, int& item,
             Key& endingKey) {
  const std::string_view hotKeys = lines.hotKeys;
  const int n = static_cast<int>(hotKeys.size());
  if (n == 0) return;
  // A caller's item outside the menu would put the bar on a line that is not
  // one of its items; keep it on the nearest item instead.
  if (item < 1) item = 1;
  if (item > n) item = n;

  for (;;) {
    const int barRow = lines.firstRow + item - 1;
    SetAttr(console.screen, barRow, lines.column, 1, lines.width, lines.highlightAttr);
    PlaceCursor(console.screen, barRow, lines.column);
    const Key pressed = GetKey(console);
    // No bar stays lit while the caller acts on the key.
    SetAttr(console.screen, barRow, lines.column, 1, lines.width, lines.normalAttr);

    if (IsHotKeyCharacter(pressed.ch)) {
      item = NextItemWithHotKey(hotKeys, item, UpperCase(pressed.ch));
    } else {
      item = MoveByScanCode(hotKeys, item, pressed.scan);
    }
    if (EndsMenu(exitKeys, pressed) || (endsOnCtrlC && pressed == kCtrlCKey)) {
      endingKey = pressed;
      return;
    }
  }
}

}  // namespace vantrell
