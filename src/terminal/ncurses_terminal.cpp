#include "terminal/ncurses_terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "screen/screen_library.h"
#include "terminal/terminal_glyph.h"

namespace vantrell {

namespace {

// While keys keep coming, the screen is never more than this behind them, so
// that a held key moves the picture rather than freezing it until let go.
constexpr std::chrono::milliseconds kLongestFrameGap{100};

struct TerminfoKey {
  const char* capability;
  Key key;
};

// Keys the terminal's description may name in a form the decoder does not know.
// clang-format off
constexpr std::array<TerminfoKey, 25> kTerminfoKeys = {{
    {"kf1", Key{0, ScanCode::F1}},     {"kf2", Key{0, ScanCode::F2}},        {"kf3", Key{0, ScanCode::F3}},
    {"kf4", Key{0, ScanCode::F4}},     {"kf5", Key{0, ScanCode::F5}},        {"kf6", Key{0, ScanCode::F6}},
    {"kf7", Key{0, ScanCode::F7}},     {"kf8", Key{0, ScanCode::F8}},        {"kf9", Key{0, ScanCode::F9}},
    {"kf10", Key{0, ScanCode::F10}},   {"kcuu1", Key{0, ScanCode::Up}},      {"kcud1", Key{0, ScanCode::Down}},
    {"kcub1", Key{0, ScanCode::Left}}, {"kcuf1", Key{0, ScanCode::Right}},   {"khome", Key{0, ScanCode::Home}},
    {"kend", Key{0, ScanCode::End}},   {"kpp", Key{0, ScanCode::PgUp}},      {"knp", Key{0, ScanCode::PgDn}},
    {"kich1", Key{0, ScanCode::Ins}},  {"kdch1", Key{0, ScanCode::Del}},     {"kcbt", Key{0, ScanCode::Tab}},
    {"kent", Key{13, ScanCode::Enter}}, {"kLFT5", Key{0, ScanCode::CtrlLeft}}, {"kRIT5", Key{0, ScanCode::CtrlRight}},
    {"kEND5", Key{0, ScanCode::CtrlEnd}},
}};
// clang-format on

bool IsKnownString(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

attr_t VideoAttributes(const TerminalStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.underline) attributes |= A_UNDERLINE;
  return attributes;
}

// Breaks the text into lines no wider than the terminal, at blanks.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  const auto limit = static_cast<std::size_t>(width > 0 ? width : 1);
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    while (word.size() > limit) {
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lines.push_back(word.substr(0, limit));
      word.erase(0, limit);
    }
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

static_assert(sizeof(Cell) == 2, "cells compare as bytes");

bool SameRow(const Screen& a, const Screen& b, int row) {
  return std::memcmp(&a.At(row, 1), &b.At(row, 1), Screen::kColumns * sizeof(Cell)) == 0;
}

// Cells and cursor alike: what the terminal would show.
bool SamePicture(const Screen& a, const Screen& b) {
  return a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn &&
         a.cursorVisible == b.cursorVisible && a.cursorShape == b.cursorShape &&
         a.fullScreen == b.fullScreen && std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0;
}

}  // namespace

NcursesTerminal::NcursesTerminal()
    : depth_(has_colors() ? DepthForColourCount(COLORS) : ColourDepth::Mono),
      unicode_(session_.Unicode()),
      pairs_(has_colors() ? COLOR_PAIRS : 0,
             [](short pair, short foreground, short background) {
               return init_pair(pair, foreground, background) == OK;
             }),
      decoder_(unicode_ ? KeyDecoder::Charset::Utf8 : KeyDecoder::Charset::Locale) {
  AddTerminalSequences();
  // Whether a frame waits for keys is decided here, before ncurses sees it.
  // ncurses' own look at the input in the middle of a frame would only cut
  // the frame into many small writes, each with a poll of its own.
  typeahead(-1);
}

NcursesTerminal::~NcursesTerminal() = default;

void NcursesTerminal::AddTerminalSequences() {
  for (const auto& entry : kTerminfoKeys) {
    const char* value = tigetstr(entry.capability);
    if (IsKnownString(value)) decoder_.AddSequence(value, entry.key);
  }
}

void NcursesTerminal::Present(const Screen& screen) {
  // The same picture again (a report's abort checks present thousands of
  // times) costs this comparison and nothing more.
  if (!framePending_ && drawnValid_ && SamePicture(screen, drawn_)) return;
  shown_ = screen;
  presented_ = true;
  const auto now = std::chrono::steady_clock::now();
  if (!framePending_) pendingSince_ = now;
  framePending_ = true;
  // The terminal has been put back for the program's end: draw nothing more.
  if (TerminalRestore::EndingSignal() != 0) return;
  if (session_.Resizes().Consume()) FollowResize();
  // A key that is already waiting would replace this frame at once; over a
  // slow line, sending it anyway keeps the screen moving long after the
  // keys stopped.
  if (KeyWaiting() && now - pendingSince_ < kLongestFrameGap) return;
  ShowFrame();
}

void NcursesTerminal::ShowPendingFrame() {
  if (framePending_ && TerminalRestore::EndingSignal() == 0) ShowFrame();
}

void NcursesTerminal::ShowFrame() {
  framePending_ = false;
  Draw();
}

bool NcursesTerminal::KeyWaiting() {
  // While the request to enlarge is up, keys are dropped: none is waiting
  // for this frame.
  if (TooSmall()) return false;
  if (decoder_.HoldsBytes()) return true;
  pollfd input{session_.InputFd(), POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0;
}

ScreenPlacement NcursesTerminal::Placement() const {
  return ScreenPlacement(LINES, COLS, SpareRow(shown_.fullScreen));
}

bool NcursesTerminal::TooSmall() const { return !Placement().Fits(); }

void NcursesTerminal::Draw() {
  if (TooSmall()) {
    DrawEnlargeRequest();
    return;
  }
  const bool cellsChanged = DrawChangedCells();
  ShowCursorAndRefresh(cellsChanged);
}

bool NcursesTerminal::DrawChangedCells() {
  const ScreenPlacement placement = Placement();
  // Another row left out moves every row between the two: all lines anew.
  if (placement != drawnPlacement_) drawnValid_ = false;
  bool changed = false;
  std::array<cchar_t, Screen::kColumns> line{};
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (placement.Line(row) < 0) continue;
    // Only the span from the first to the last changed cell of a row goes to
    // ncurses: most keys change a few cells, and an unchanged screen costs
    // this comparison and nothing more.
    int first = 1;
    int last = Screen::kColumns;
    if (drawnValid_) {
      if (SameRow(shown_, drawn_, row)) continue;
      while (first <= last && shown_.At(row, first) == drawn_.At(row, first)) ++first;
      while (last >= first && shown_.At(row, last) == drawn_.At(row, last)) --last;
    }
    if (first > last) continue;
    for (int column = first; column <= last; ++column) {
      const Cell& cell = shown_.At(row, column);
      const TerminalStyle style = MapAttribute(cell.attr, depth_);
      const TerminalGlyph glyph =
          cell.ch == 0 || style.hidden ? TerminalGlyph{} : GlyphForTerminal(cell.ch, unicode_);
      const std::array<wchar_t, 2> text = {static_cast<wchar_t>(glyph.ch), L'\0'};
      const attr_t attributes = VideoAttributes(style) | (glyph.lineDrawing ? A_ALTCHARSET : A_NORMAL);
      const short pair = style.foreground >= 0 ? pairs_.PairFor(style.foreground, style.background) : 0;
      setcchar(&line[static_cast<std::size_t>(column - 1)], text.data(), attributes, pair, nullptr);
    }
    // Writing the span in one piece never wraps or scrolls, not even in the
    // terminal's bottom-right cell.
    mvwadd_wchnstr(stdscr, placement.Line(row), placement.Column(first),
                   &line[static_cast<std::size_t>(first - 1)], last - first + 1);
    changed = true;
  }
  drawn_.cells = shown_.cells;
  drawn_.fullScreen = shown_.fullScreen;
  drawnPlacement_ = placement;
  drawnValid_ = true;
  return changed;
}

void NcursesTerminal::ShowCursorAndRefresh(bool cellsChanged) {
  const ScreenPlacement placement = Placement();
  // A cursor on the row left out has no place to show.
  const bool visible = shown_.cursorVisible && Screen::Contains(shown_.cursorRow, shown_.cursorColumn) &&
                       placement.Line(shown_.cursorRow) >= 0;
  const bool cursorMoved =
      visible && (shown_.cursorRow != drawn_.cursorRow || shown_.cursorColumn != drawn_.cursorColumn);
  drawn_.cursorRow = shown_.cursorRow;
  drawn_.cursorColumn = shown_.cursorColumn;
  drawn_.cursorVisible = shown_.cursorVisible;
  drawn_.cursorShape = shown_.cursorShape;
  const CursorStyleSequences& style = session_.CursorStyle();
  int level = 0;
  if (visible) {
    wmove(stdscr, placement.Line(shown_.cursorRow), placement.Column(shown_.cursorColumn));
    // Without the cursor-style sequence the insert cursor is the
    // terminal's "very visible" one, usually a block.
    level = !style.Available() && shown_.cursorShape == CursorShape::Insert ? 2 : 1;
  }
  bool madeVisible = false;
  const bool visibilityChanged = level != visibility_;
  if (visibilityChanged) {
    if (curs_set(level) == ERR && level == 2) curs_set(1);
    madeVisible = level > 0;
    visibility_ = level;
  }
  // An unchanged frame leaves ncurses alone altogether.
  if (cellsChanged || cursorMoved || visibilityChanged) wrefresh(stdscr);
  if (!visible || !style.Available()) return;
  // After the screen is out, since showing the cursor may reset its style.
  if (madeVisible || styledShape_ != shown_.cursorShape) {
    const std::string& sequence = shown_.cursorShape == CursorShape::Insert ? style.block : style.underline;
    [[maybe_unused]] const ssize_t written = write(session_.OutputFd(), sequence.data(), sequence.size());
    styledShape_ = shown_.cursorShape;
  }
}

void NcursesTerminal::AskForSize() {
  // resize -s sends these two requests and waits for both answers; where
  // they go unanswered it fails after a long wait, so it is advised only
  // once the terminal has answered them here.
  if (sizeAsked_) return;
  sizeAsked_ = true;
  constexpr std::string_view kRequests = "\x1b[18t\x1b[14t";
  [[maybe_unused]] const ssize_t written = write(session_.OutputFd(), kRequests.data(), kRequests.size());
}

void NcursesTerminal::DrawEnlargeRequest() {
  werase(stdscr);
  const std::string size =
      std::to_string(Screen::kColumns) + "x" + std::to_string(ScreenPlacement::kFewestLines);
  const std::string resize =
      "resize -s " + std::to_string(Screen::kRows) + " " + std::to_string(Screen::kColumns);
  requestNamesResize_ = decoder_.AnsweredSizeRequests();
  const std::vector<std::string> paragraphs = {
      "Please enlarge the terminal to at least " + size + " (now " + std::to_string(COLS) + "x" +
          std::to_string(LINES) + ").",
      // resize works only in the terminal it sizes, where this program runs.
      requestNamesResize_ ? "Make the window larger, or quit and run: " + resize : "Make the window larger.",
      "Press q, Esc or Ctrl-C to quit.",
  };
  int row = 0;
  for (const auto& paragraph : paragraphs) {
    for (const auto& text : Wrap(paragraph, COLS)) {
      if (row >= LINES) break;
      mvwaddnstr(stdscr, row++, 0, text.c_str(), COLS);
    }
  }
  if (visibility_ != 0) {
    curs_set(0);
    visibility_ = 0;
  }
  drawnValid_ = false;  // the request wrote over the picture
  wrefresh(stdscr);
  AskForSize();
}

void NcursesTerminal::FollowResize() {
  winsize size{};
  if (ioctl(session_.OutputFd(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  // Whatever the terminal did with the old picture, paint all of it afresh.
  werase(stdscr);
  clearok(curscr, TRUE);
  drawnValid_ = false;
}

bool NcursesTerminal::ReadInput(Wait wait) {
  if (TerminalRestore::EndingSignal() != 0) throw TerminalHangup();
  std::array<pollfd, 2> watched = {{
      {session_.InputFd(), POLLIN, 0},
      {session_.Resizes().Fd(), POLLIN, 0},
  }};
  const int timeout = wait == Wait::Forever ? -1 : wait == Wait::EscDelay ? decoder_.EscDelayMs() : 0;
  const int ready = poll(watched.data(), watched.size(), timeout);
  if (ready < 0) {
    if (errno == EINTR) return true;
    throw TerminalHangup();
  }
  if (ready == 0) return false;
  if ((watched[1].revents & POLLIN) != 0 && session_.Resizes().Consume()) {
    FollowResize();
    if (presented_) ShowFrame();
  }
  const short events = watched[0].revents;
  if ((events & POLLIN) != 0) {
    std::array<char, 256> buffer{};
    const ssize_t count = read(session_.InputFd(), buffer.data(), buffer.size());
    if (count > 0) {
      decoder_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw TerminalHangup();
    }
  } else if ((events & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    throw TerminalHangup();
  }
  return true;
}

void NcursesTerminal::DropKeysWhileTooSmall() {
  constexpr std::uint8_t kCtrlC = 3;
  for (;;) {
    while (auto decoded = decoder_.Next()) {
      const Key key = decoded->key;
      if (!decoded->refused &&
          (key.ch == 'q' || key.ch == 'Q' || key.ch == kCtrlC || key.scan == ScanCode::Esc)) {
        throw TerminalQuit();
      }
    }
    // The answers to the size requests came: the request can name resize.
    if (decoder_.AnsweredSizeRequests() != requestNamesResize_) DrawEnlargeRequest();
    // A lone Esc is told from the start of a sequence only by waiting.
    if (!decoder_.HoldsPrefix() || ReadInput(Wait::EscDelay)) return;
    decoder_.Expire();
  }
}

std::optional<Key> NcursesTerminal::TakeKey(Wait wait) {
  if (wait == Wait::None) ReadInput(Wait::None);
  for (;;) {
    if (TooSmall()) {
      DropKeysWhileTooSmall();
    } else if (auto decoded = decoder_.Next()) {
      return decoded->refused ? kRefusedCharacter : decoded->key;
    }
    // The input is drained: whatever the keys made of the screen is shown
    // before waiting, however briefly.
    ShowPendingFrame();
    if (!TooSmall() && decoder_.HoldsPrefix()) {
      if (!ReadInput(Wait::EscDelay)) decoder_.Expire();
      continue;
    }
    if (wait == Wait::None) return std::nullopt;
    ReadInput(Wait::Forever);
  }
}

Key NcursesTerminal::WaitKey() { return *TakeKey(Wait::Forever); }

std::optional<Key> NcursesTerminal::PollKey() { return TakeKey(Wait::None); }

void NcursesTerminal::Bell() { beep(); }

int NcursesTerminal::Lines() const { return LINES; }

}  // namespace vantrell
