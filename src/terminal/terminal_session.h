#pragma once
#include <memory>
#include <stdexcept>

#include "terminal/cursor_style.h"
#include "terminal/resize_notifier.h"
#include "terminal/terminal_restore.h"

namespace vantrell {

// True when both standard input and standard output are terminals; the
// program needs both and says so otherwise, before touching either.
bool StandardStreamsAreTerminals();

// Raised when the terminal cannot be taken over (an unknown TERM, no
// terminal at all).
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The terminal taken over for the program's screen: ncursesw on standard
// input and output in the character set of the user's locale, raw mode (Ctrl-C is a key, not a
// signal), no echo, Enter as CR. The destructor puts everything back (the
// cursor shape, the screen mode, the line mode), and so do the fatal signals
// through the same routine. Only one session exists at a time.
class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  const CursorStyleSequences& CursorStyle() const { return cursorStyle_; }
  ResizeNotifier& Resizes() { return resizes_; }
  int InputFd() const { return inputFd_; }
  // True when the locale's character set is UTF-8, so every glyph can be shown.
  bool Unicode() const { return unicode_; }
  int OutputFd() const { return outputFd_; }

 private:
  struct ScreenDeleter {
    void operator()(void* screen) const;
  };

  bool unicode_ = true;
  int inputFd_;
  int outputFd_;
  ResizeNotifier resizes_;  // before ncurses starts, so that it keeps SIGWINCH to itself
  std::unique_ptr<TerminalRestore> restore_;
  std::unique_ptr<void, ScreenDeleter> screen_;
  CursorStyleSequences cursorStyle_;
};

}  // namespace vantrell
