#pragma once
// A process on an 80x25 pseudo-terminal of its own, and the bytes it sends
// there, for the benchmarks that count what the user's line carries.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrell::bench {

class PseudoTerminal {
 public:
  // Runs child in a new process whose standard streams are the terminal's
  // other side, with TERM set to term. child's result is the exit status.
  PseudoTerminal(const std::string& term, const std::function<int()>& child) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      ::setenv("TERM", term.c_str(), 1);
      ::unsetenv("TMUX");
      ::_exit(child());
    }
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ::close(fd_);
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written <= 0) throw std::runtime_error("cannot write to the terminal");
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Reads what the program sends until it has sent nothing for quiet.
  std::string ReadUntilQuiet(std::chrono::milliseconds quiet) {
    std::string got;
    while (ReadSome(static_cast<int>(quiet.count()), got)) {
    }
    return got;
  }

  // Reads what the program sends until done() holds, checking whenever the
  // program sends something or wakeFd (an inotify descriptor, say) has
  // news, and at least every tenth of a millisecond, so that the check adds
  // next to nothing to a time taken around it; false if the program ended
  // first or limit passed.
  bool ReadUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, std::string& got,
                 int wakeFd = -1) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::array<pollfd, 2> watched{{{fd_, POLLIN, 0}, {wakeFd, POLLIN, 0}}};
      const timespec pause{0, 100'000};
      if (::ppoll(watched.data(), wakeFd >= 0 ? 2 : 1, &pause, nullptr) > 0) {
        if ((watched[0].revents & POLLIN) != 0 && ReadSome(0, got)) continue;
        if ((watched[1].revents & POLLIN) != 0) {
          std::array<char, 4096> news;
          while (::read(wakeFd, news.data(), news.size()) > 0) {
          }
          continue;
        }
      }
      if (Ended()) return false;
    }
    return true;
  }

 private:
  // One read of what is there, waiting at most waitMs; false when nothing came.
  bool ReadSome(int waitMs, std::string& got) {
    pollfd watched{fd_, POLLIN, 0};
    if (::poll(&watched, 1, waitMs) <= 0 || (watched.revents & POLLIN) == 0) return false;
    char buffer[65536];
    const ssize_t count = ::read(fd_, buffer, sizeof buffer);
    if (count <= 0) return false;
    got.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  bool Ended() {
    int status = 0;
    return ::waitpid(pid_, &status, WNOHANG) == pid_;
  }

  int fd_ = -1;
  pid_t pid_ = -1;
};

}  // namespace vantrell::bench
