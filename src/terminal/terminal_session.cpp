#include "terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vantrell {

namespace {

// The terminal shows the character set its locale names, so the program
// follows the user's locale: a UTF-8 one gets the code page's glyphs, any
// other the terminal's line drawing and plain ASCII. Only the character type
// is taken, so nothing else (number formats, messages) depends on the
// user's settings.
bool FollowLocaleCharacterSet() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// xterm and the terminals that follow it send Alt as the eighth bit by
// default, and in UTF-8 a byte with that bit set is no character of its own.
// Modes 1036 and 1039 make them send Esc before the key instead; their state
// is saved first and put back on every way out.
bool SpeaksXtermModes() {
  const char* term = std::getenv("TERM");
  const char* version = std::getenv("XTERM_VERSION");
  return (term != nullptr && std::strncmp(term, "xterm", 5) == 0) || (version != nullptr && *version != '\0');
}
constexpr const char* kSaveAndSetAltModes = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr const char* kRestoreAltModes = "\x1b[?1036;1039r";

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

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// What leaves the program's screen mode, for the restore routine: normal
// colours, the cursor in the user's own shape and shown, the user's screen.
std::string RestoreBytes(const CursorStyleSequences& cursorStyle, bool altModes) {
  return Capability("sgr0") + cursorStyle.reset + Capability("cnorm") + Capability("rmcup") +
         (altModes ? kRestoreAltModes : "");
}

// Looks the terminal up before ncurses starts on it: a failed start leaves
// memory behind, a failed look-up does not.
void RequireKnownTerminal(int fd) {
  int error = 0;
  const char* term = std::getenv("TERM");
  if (setupterm(nullptr, fd, &error) == OK) {
    // A terminal that cannot place the cursor (dumb, a printing terminal)
    // would show the screen as one long scroll of text.
    const bool addressable = !Capability("cup").empty();
    del_curterm(cur_term);
    if (addressable) return;
    throw TerminalUnavailable(std::string("the terminal type \"") + (term != nullptr ? term : "") +
                              "\" cannot place the cursor");
  }
  if (term == nullptr || *term == '\0') throw TerminalUnavailable("TERM is not set");
  throw TerminalUnavailable(std::string("the terminal type \"") + term + "\" is not known");
}

}  // namespace

bool StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

void TerminalSession::ScreenDeleter::operator()(void* screen) const {
  delscreen(static_cast<SCREEN*>(screen));
}

TerminalSession::TerminalSession() : inputFd_(STDIN_FILENO), outputFd_(STDOUT_FILENO) {
  unicode_ = FollowLocaleCharacterSet();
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
  // No meta(): it would switch on the eighth-bit Alt that the modes below replace.
  PassInputUnchanged(inputFd_);
  def_prog_mode();
  if (has_colors()) {
    start_color();
    // The margin around the screen and the request to enlarge the terminal
    // show in the terminal's own colours.
    use_default_colors();
  }
  cursorStyle_ = CursorStyleForCurrentTerminal();
  const bool altModes = SpeaksXtermModes();
  restore_->SetBytes(RestoreBytes(cursorStyle_, altModes));
  if (altModes) WriteAll(outputFd_, kSaveAndSetAltModes);
  // Until ncurses has once come back from endwin it takes its screen for
  // one not yet started and writes each line of a frame on its own. Coming
  // back once now, before anything is drawn, makes a frame one write (a few
  // for a large one): fewer system calls, and fewer packets over a network.
  endwin();
  doupdate();
}

TerminalSession::~TerminalSession() {
  endwin();
  restore_->Run();
  restore_.reset();
  screen_.reset();
}

}  // namespace vantrell
