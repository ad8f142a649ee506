#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_directory.h"

namespace vantrell::e2e {

// A program running on a real terminal: a pane of a tmux server of its own
// (`tmux -S <socket> -f /dev/null`, the socket in a scratch directory that
// goes with the session), so tests can run side by side, never touch the
// user's tmux and leave no socket behind. The pane is 80x25 unless told otherwise, has
// no status line, and stays on the screen after the program ends so that its
// last picture and its exit status can be read. The destructor kills the
// server, which hangs up the program if it still runs.
//
// Keys go in with tmux's key names and come out as a terminal would send
// them: "Enter", "Escape", "Tab", "BTab" (Shift-Tab), "BSpace", "F1".."F12",
// "Up", "Down", "Left", "Right", "Home", "End", "PPage", "NPage", "IC"
// (Insert), "DC" (Delete), "C-Left", "C-x", "M-s" (Alt-S). Mind that Esc
// followed at once by another key reads as Alt and that key, on any
// terminal: after "Escape", wait for the screen to answer before sending more.
//
// Nothing here asserts a time. Waits poll the screen until it shows what
// the test waits for, and give up after a bound (10 s by default) so that a
// broken program fails the test instead of hanging it.
class TmuxSession {
 public:
  struct Options {
    std::string program;                  // the path of the program to run
    std::vector<std::string> arguments;   // its command-line arguments
    std::string term = "xterm-256color";  // TERM as the program sees it
    // LC_ALL as the program sees it: the test's own locale, not the user's.
    std::string locale = "C.UTF-8";
    int columns = 80;
    int rows = 25;
    std::string workingDirectory;          // empty: a scratch directory of the session's own
    std::vector<std::string> environment;  // more NAME=VALUE settings
  };

  static constexpr std::chrono::milliseconds kDefaultLimit{10000};

  explicit TmuxSession(Options options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Sends keys by their tmux names, in order.
  void SendKeys(const std::vector<std::string>& keys);
  // Sends text as typed, character by character (UTF-8).
  void SendText(std::string_view text);

  // The screen as text: one line per row, trailing blanks cut.
  std::string Capture() const;
  std::vector<std::string> CaptureRows() const;
  // The same with the colours and attributes as SGR escape sequences.
  std::string CaptureWithAttributes() const;

  // Polls until the screen, or what scrolled off it, shows `text` (true),
  // or the limit passed (false).
  bool WaitForText(std::string_view text, std::chrono::milliseconds limit = kDefaultLimit) const;
  // Polls until the predicate holds for the screen text (as Capture gives it).
  bool WaitForScreen(const std::function<bool(const std::string&)>& holds,
                     std::chrono::milliseconds limit = kDefaultLimit) const;

  // How the program ended.
  struct Ending {
    std::optional<int> exitStatus;  // set when it exited
    std::optional<int> signal;      // set when a signal ended it
  };
  // Waits for the program to end; nullopt when it still runs at the limit.
  std::optional<Ending> WaitForExit(std::chrono::milliseconds limit = kDefaultLimit) const;

  // A tmux format for the pane, e.g. "#{cursor_x},#{cursor_y}" or "#{alternate_on}".
  std::string Format(std::string_view format) const;
  // The program's process id (the pane's first process).
  int ProgramPid() const;
  // Sends a signal to the program.
  void Signal(int signalNumber) const;
  // Changes the terminal's size, as a user dragging the window would.
  void Resize(int columns, int rows) const;
  // Closes the terminal under the program, as closing its window would: the
  // program gets SIGHUP and its input ends. Nothing can be read back after.
  void CloseTerminal() const;

 private:
  std::string Tmux(std::vector<std::string> arguments) const;

  test_support::ScratchDirectory scratch_;  // holds the server's socket
  std::string socket_;
  std::string target_;
};

}  // namespace vantrell::e2e
