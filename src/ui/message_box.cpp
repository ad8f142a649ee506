#include "ui/message_box.h"

#include <algorithm>
#include <string>

#include "screen/drawing.h"
#include "ui/keyboard.h"

namespace vantrell {

namespace {

constexpr int kTopRow = 10;
constexpr int kFirstLineRow = 12;
constexpr int kSecondLineRow = 13;
constexpr int kThirdLineRow = 14;
// The box is the longer line plus three columns either side.
constexpr int kSideRoom = 6;
// Two shadow columns right of the box.
constexpr int kShadowColumns = 2;
// The longest line whose box and shadow, centred, still end on column 80:
// 71 + 6 gives a box from column 2 to 78 and the shadow in 79..80.
constexpr std::size_t kMaxLineLength = 71;
constexpr std::string_view kEllipsis = "...";
constexpr std::uint8_t kEscCharacter = 27;

struct Prompt {
  std::string_view text;
  int column = 0;
  int cursorColumn = 0;
};

constexpr Prompt kPleaseWait{"Please Wait. . .", 33, 51};
constexpr Prompt kAnyKey{"Press any key to continue. . .", 26, 56};
constexpr Prompt kYesOrNo{"Press Y or N:", 32, 46};
constexpr Prompt kEscToAbort{"Press ESC to abort:", 32, 52};

const Prompt* PromptOf(MessageMode mode) {
  switch (mode) {
    case MessageMode::PleaseWait: return &kPleaseWait;
    case MessageMode::Acknowledge:
    case MessageMode::Notice: return &kAnyKey;
    case MessageMode::YesNo: return &kYesOrNo;
    case MessageMode::EscPrompt: return &kEscToAbort;
    default: return nullptr;
  }
}

int LeftColumn(int width) { return (Screen::kColumns - width) / 2 + 1; }

// The prompts stand at fixed columns whatever the text, so a box around a
// short line could leave its prompt outside, where closing would not take it
// away again. Such a box is widened until the prompt lies inside the frame.
int WidthFor(std::size_t longestLine, const Prompt* prompt) {
  int width = static_cast<int>(longestLine) + kSideRoom;
  if (prompt == nullptr) return width;
  const int promptEnd = prompt->column + static_cast<int>(prompt->text.size()) - 1;
  while (LeftColumn(width) + 1 > prompt->column || LeftColumn(width) + width - 2 < promptEnd) ++width;
  return width;
}

// A line too long for the screen loses its middle rather than its end: the
// lines that run long carry a path or a file name, and the name at the end
// is the part the user needs to see.
std::string FitLine(std::string_view line) {
  if (line.size() <= kMaxLineLength) return std::string(line);
  const std::size_t kept = kMaxLineLength - kEllipsis.size();
  const std::size_t head = kept / 2;
  const std::size_t tail = kept - head;
  std::string fitted(line.substr(0, head));
  fitted += kEllipsis;
  fitted += line.substr(line.size() - tail);
  return fitted;
}

void CloseBox(Console& console) {
  MessageBoxState& box = console.messageBox;
  if (!box.open) return;
  DrawImage(console.screen, kTopRow, box.leftColumn, box.saved);
  RestoreCursor(console.screen, box.cursor);
  box.open = false;
}

// Draws the box and its lines; returns the row the prompt goes on.
int OpenBox(Console& console, std::string_view line1, std::string_view line2, std::string_view line3,
            const Prompt* prompt, std::uint8_t attr) {
  // Only one box's worth of screen is kept. A second box opened over the
  // first would save the first box as "the screen underneath" and leave it
  // behind on closing, so the first one is put away before.
  CloseBox(console);

  const std::string first = FitLine(line1);
  const std::string second = FitLine(line2);
  const std::string third = FitLine(line3);
  const int width = WidthFor(std::max({first.size(), second.size(), third.size()}), prompt);
  const int height = !third.empty() ? 9 : second.empty() ? 7 : 8;
  const int left = LeftColumn(width);

  MessageBoxState& box = console.messageBox;
  SaveRect(console.screen, kTopRow, left, height + 1, width + kShadowColumns, box.saved);
  box.leftColumn = left;
  box.cursor = CursorOf(console.screen);
  box.open = true;
  // A box waits for a key, not for typing: no cursor while it is up.
  console.screen.cursorVisible = false;

  Screen& screen = console.screen;
  DrawBox(screen, kTopRow, left, height, width, attr, attr, kDoubleFrame);
  const std::uint8_t shadow = console.scheme.attrShadow;
  SetAttr(screen, kTopRow + height, left + kShadowColumns, 1, width, shadow);
  SetAttr(screen, kTopRow + 1, left + width, height, kShadowColumns, shadow);

  WriteCentred(screen, kFirstLineRow, 1, Screen::kColumns, KEEP_ATTR, first);
  if (!second.empty()) WriteCentred(screen, kSecondLineRow, 1, Screen::kColumns, KEEP_ATTR, second);
  if (!third.empty()) WriteCentred(screen, kThirdLineRow, 1, Screen::kColumns, KEEP_ATTR, third);
  // The prompt sits two rows above the bottom edge: row 14, 15 or 16.
  const int bottomRow = kTopRow + height - 1;
  return bottomRow - 2;
}

}  // namespace

void MessageBox(Console& console, std::string_view line1, std::string_view line2, MessageMode mode,
                std::uint8_t attr) {
  MessageBox(console, line1, line2, {}, mode, attr);
}

void MessageBox(Console& console, std::string_view line1, std::string_view line2, std::string_view line3,
                MessageMode mode, std::uint8_t attr) {
  if (mode == MessageMode::Close) {
    CloseBox(console);
    return;
  }
  const Prompt* prompt = PromptOf(mode);
  const int promptRow = OpenBox(console, line1, line2, line3, prompt, attr);
  // A box that stays while the program works must be seen at once, not at
  // the next key.
  if (prompt == nullptr) {
    console.terminal.Present(console.screen);
    return;
  }
  if (mode == MessageMode::Acknowledge) Beep(console);
  WriteText(console.screen, promptRow, prompt->column, prompt->text);
  PlaceCursor(console.screen, promptRow, prompt->cursorColumn);
  if (mode == MessageMode::Acknowledge || mode == MessageMode::Notice) {
    GetKey(console);
    CloseBox(console);
  } else if (mode == MessageMode::PleaseWait || mode == MessageMode::EscPrompt) {
    // The caller works (or prints, polling for Esc) with the box up; no key
    // wait follows that would show it.
    console.terminal.Present(console.screen);
  }
}

bool AskYesNo(Console& console, std::string_view line1, std::string_view line2, std::uint8_t attr) {
  MessageBox(console, line1, line2, MessageMode::YesNo, attr);
  char answer = 0;
  do {
    const std::uint8_t ch = GetKey(console).ch;
    answer = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  } while (answer != 'Y' && answer != 'N' && answer != static_cast<char>(kEscCharacter));
  MessageBox(console, {}, {}, MessageMode::Close, attr);
  return answer == 'Y';
}

char AskOneOf(Console& console, std::string_view line1, std::string_view line2, std::string_view line3,
              std::string_view prompt, std::string_view answers, std::uint8_t attr) {
  Prompt own{prompt, 0, 0};
  own.column = LeftColumn(static_cast<int>(prompt.size()));
  own.cursorColumn = own.column + static_cast<int>(prompt.size()) + 1;
  const int promptRow = OpenBox(console, line1, line2, line3, &own, attr);
  WriteText(console.screen, promptRow, own.column, own.text);
  PlaceCursor(console.screen, promptRow, own.cursorColumn);
  char answer = 0;
  for (;;) {
    const Key key = GetKey(console);
    const std::uint8_t ch = key.ch;
    if (ch == kEscCharacter || key.scan == ScanCode::Esc) break;
    const char upper = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    if (upper != 0 && answers.find(upper) != std::string_view::npos) {
      answer = upper;
      break;
    }
  }
  CloseBox(console);
  return answer;
}

}  // namespace vantrell
