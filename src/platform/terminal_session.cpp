#include "platform/terminal_session.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <string>
#include <term.h>
#include <unistd.h>

namespace vantrell {

namespace {

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The glyphs go out as UTF-8 whatever the user's locale says: a terminal of
// today is UTF-8, and a character that cannot be shown would break the
// picture. Only the character type changes, so nothing else (number
// formats, messages) depends on the user's settings.
void ChooseUtf8Locale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && LocaleIsUtf8()) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && LocaleIsUtf8()) return;
  }
}

// Raw mode as ncurses sets it still turns CR into LF on input on some
// systems and may strip the eighth bit; keys must arrive as sent.
void PassInputUnchanged(int fd) {
  termios mode{};
  if (tcgetattr(fd, &mode) != 0) return;
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP | IXON | IXOFF);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSADRAIN, &mode);
}

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// What leaves the program's screen mode, for the restore routine: normal
// colours, the cursor in the user's own shape and shown, the user's screen.
std::string RestoreBytes(const CursorStyleSequences& cursorStyle) {
  return Capability("sgr0") + cursorStyle.reset + Capability("cnorm") + Capability("rmcup");
}

// Looks the terminal up before ncurses starts on it: a failed start leaves
// memory behind, a failed look-up does not.
void RequireKnownTerminal(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) == OK) {
    del_curterm(cur_term);
    return;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw TerminalUnavailable("TERM is not set");
  throw TerminalUnavailable(std::string("the terminal type \"") + term + "\" is not known");
}

}  // namespace

bool StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

void TerminalSession::ScreenDeleter::operator()(void* screen) const { delscreen(static_cast<SCREEN*>(screen)); }

TerminalSession::TerminalSession() : inputFd_(STDIN_FILENO), outputFd_(STDOUT_FILENO) {
  ChooseUtf8Locale();
  termios original{};
  if (tcgetattr(inputFd_, &original) != 0) throw TerminalUnavailable("standard input is not a terminal");
  // Armed before ncurses starts, so that ncurses leaves these signals to us.
  restore_ = std::make_unique<TerminalRestore>(outputFd_, inputFd_, original);
  RequireKnownTerminal(outputFd_);
  use_tioctl(TRUE);  // the size comes from the terminal, not from stale LINES and COLUMNS
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) throw TerminalUnavailable("the terminal cannot be set up");
  screen_.reset(screen);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // the key decoder reads the sequences itself
  meta(stdscr, TRUE);
  PassInputUnchanged(inputFd_);
  def_prog_mode();
  if (has_colors()) start_color();
  cursorStyle_ = CursorStyleForCurrentTerminal();
  restore_->SetBytes(RestoreBytes(cursorStyle_));
}

TerminalSession::~TerminalSession() {
  endwin();
  restore_->Run();
  restore_.reset();
  screen_.reset();
}

}  // namespace vantrell
