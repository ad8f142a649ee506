#pragma once
#include <termios.h>
#include <string_view>

namespace vantrell {

// Putting the terminal back the way the program found it, written down in
// advance so that it can be done from a signal handler with nothing but
// write() and tcsetattr(): the bytes that leave the program's screen mode
// (colours off, cursor shown in the user's own shape, the alternate screen
// left) and the line mode the terminal had before.
//
// While armed, SIGABRT (what an uncaught exception ends in) and SIGPIPE
// (printing holds it back around its own writes) put the terminal back and
// are then raised again with their default action, so the exit status
// still names the signal. SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2
// and SIGALRM put the terminal back too, but let the program end through its
// own way out, so that it can keep unsaved work first: the signal is noted
// (EndingSignal) and the terminal's input is replaced by an empty one, which
// ends the next key wait; the program then ends with EndWithSignal. The
// crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL) put the terminal back and
// nothing else, then go on to the handler that was there before (a
// sanitizer's, which reports where it happened), or to the default action.
// Signals the program was started with ignored stay ignored.
//
// There is one terminal, and a signal handler can reach nothing but global
// state, so this is the one place that keeps some: written while disarmed
// and only read while armed.
class TerminalRestore {
 public:
  // Arms the handlers. `bytes` may be set later with SetBytes, once the
  // terminal's description is known; only one TerminalRestore is armed at a time.
  TerminalRestore(int outputFd, int inputFd, const termios& original);
  ~TerminalRestore();  // disarms; restores nothing by itself
  TerminalRestore(const TerminalRestore&) = delete;
  TerminalRestore& operator=(const TerminalRestore&) = delete;

  // The bytes written on restoring; at most 512 of them are kept.
  void SetBytes(std::string_view bytes);

  // The restore routine, shared with the signal path. Safe to run twice.
  void Run() const;

  // The hang-up, termination or interrupt signal that asked the program to
  // end, or 0.
  static int EndingSignal();
};

// Ends the program by the signal's default action, so that the exit status
// names it.
[[noreturn]] void EndWithSignal(int signalNumber);

}  // namespace vantrell
