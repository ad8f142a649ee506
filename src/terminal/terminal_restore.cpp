#include "terminal/terminal_restore.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace vantrell {

namespace {

constexpr std::array kFatalSignals = {SIGINT,  SIGTERM, SIGHUP,  SIGUSR1, SIGUSR2, SIGALRM, SIGQUIT,
                                      SIGABRT, SIGPIPE, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

struct Plan {
  int outputFd = -1;
  int inputFd = -1;
  termios original{};
  std::array<char, 512> bytes{};
  std::size_t length = 0;
  std::array<struct sigaction, kFatalSignals.size()> previous{};
  std::array<bool, kFatalSignals.size()> installed{};
  bool armed = false;
  int nullFd = -1;
  volatile sig_atomic_t endingSignal = 0;
};

// See the class comment: the signal handler's only way to the plan.
Plan plan;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void RunPlan() {
  const int savedErrno = errno;
  std::size_t written = 0;
  while (written < plan.length) {
    const ssize_t n = write(plan.outputFd, plan.bytes.data() + written, plan.length - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the terminal is gone: nothing left to put back on it
    }
  }
  tcsetattr(plan.inputFd, TCSADRAIN, &plan.original);
  errno = savedErrno;
}

// A hang-up, a termination request, an interrupt, a quit (Ctrl-\ is a key
// in raw mode, so SIGQUIT comes only from kill, as a stronger termination
// request) and the signals that nobody sends to ask anything else (the two
// user signals, an alarm) end the program through its own way out, so that unsaved work can still be kept:
// the terminal is put back at once, the signal is noted, and the input is
// switched to an empty one so that whatever key wait comes next ends
// straight away.
bool EndsCleanly(int signalNumber) {
  return signalNumber == SIGHUP || signalNumber == SIGTERM || signalNumber == SIGINT ||
         signalNumber == SIGQUIT || signalNumber == SIGUSR1 || signalNumber == SIGUSR2 ||
         signalNumber == SIGALRM;
}

// A crash: the program's state can no longer be trusted, so nothing is
// written but the terminal's own restore, and the signal goes on to whoever
// handled it before (a sanitizer reports it with file and line).
bool IsCrash(int signalNumber) {
  return signalNumber == SIGSEGV || signalNumber == SIGBUS || signalNumber == SIGFPE ||
         signalNumber == SIGILL;
}

std::size_t IndexOf(int signalNumber) {
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    if (kFatalSignals[i] == signalNumber) return i;
  }
  return kFatalSignals.size();
}

extern "C" void RestoreAndEndCleanly(int signalNumber) {
  RunPlan();
  plan.endingSignal = signalNumber;
  if (plan.nullFd >= 0) dup2(plan.nullFd, plan.inputFd);
}

extern "C" void RestoreAndReraise(int signalNumber) {
  RunPlan();
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);  // delivered with the default action once this handler returns
}

extern "C" void RestoreAndPassOn(int signalNumber, siginfo_t* info, void* context) {
  RunPlan();
  const std::size_t i = IndexOf(signalNumber);
  if (i >= kFatalSignals.size()) return;
  const struct sigaction previous = plan.previous[i];
  sigaction(signalNumber, &previous, nullptr);
  if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    previous.sa_sigaction(signalNumber, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
             previous.sa_handler != nullptr) {
    previous.sa_handler(signalNumber);
  } else {
    // The default action: pending until this handler returns (a fault
    // would come again anyway), then the program ends by the signal.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
  }
}

// Blocks the handled signals while the plan changes.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    // A crash signal blocked at the moment of a fault would end the
    // program without any handler, so those stay open.
    for (int s : kFatalSignals) {
      if (!IsCrash(s)) sigaddset(&set, s);
    }
    sigprocmask(SIG_BLOCK, &set, &saved_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace

TerminalRestore::TerminalRestore(int outputFd, int inputFd, const termios& original) {
  const SignalsBlocked blocked;
  if (plan.armed) throw std::logic_error("the terminal restore is armed twice");
  plan.outputFd = outputFd;
  plan.inputFd = inputFd;
  plan.original = original;
  plan.length = 0;
  plan.endingSignal = 0;
  plan.nullFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    for (int s : kFatalSignals) {
      if (!IsCrash(s)) sigaddset(&action.sa_mask, s);
    }
    if (IsCrash(kFatalSignals[i])) {
      action.sa_sigaction = RestoreAndPassOn;
      action.sa_flags = SA_SIGINFO;
    } else {
      action.sa_handler = EndsCleanly(kFatalSignals[i]) ? RestoreAndEndCleanly : RestoreAndReraise;
    }
    plan.installed[i] = false;
    struct sigaction current {};
    if (sigaction(kFatalSignals[i], nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup
    if (sigaction(kFatalSignals[i], &action, &plan.previous[i]) == 0) plan.installed[i] = true;
  }
  plan.armed = true;
}

TerminalRestore::~TerminalRestore() {
  const SignalsBlocked blocked;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    if (plan.installed[i]) sigaction(kFatalSignals[i], &plan.previous[i], nullptr);
    plan.installed[i] = false;
  }
  plan.armed = false;
  plan.length = 0;
  if (plan.nullFd >= 0) close(plan.nullFd);
  plan.nullFd = -1;
}

void TerminalRestore::SetBytes(std::string_view bytes) {
  const SignalsBlocked blocked;
  plan.length = std::min(bytes.size(), plan.bytes.size());
  std::copy_n(bytes.begin(), plan.length, plan.bytes.begin());
}

void TerminalRestore::Run() const { RunPlan(); }

int TerminalRestore::EndingSignal() { return plan.endingSignal; }

void EndWithSignal(int signalNumber) {
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
  _exit(128 + signalNumber);
}

}  // namespace vantrell
