#include "platform/printer_stream.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vantrell {

namespace {

constexpr const char* kSpooler = "lp";

// Writes all of bytes to fd. A reader that has gone away must give EPIPE
// here rather than end the program, so SIGPIPE is held back for the write
// and a pending one is taken off again.
bool WriteAll(int fd, std::string_view bytes) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!ok && errno == EPIPE && !sigismember(&previous, SIGPIPE)) {
    sigset_t pending;
    sigemptyset(&pending);
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
      int taken = 0;
      sigwait(&pipeSignal, &taken);
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

// The full path of an executable name on PATH, found before forking so that
// the child only has to exec.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string directory(rest.substr(0, colon));
    // Only absolute entries: an empty or relative one would run whatever
    // program of that name lies in the current directory.
    if (!directory.empty() && directory.front() == '/') {
      const std::string candidate = directory + "/" + name;
      struct stat info {};
      if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
          ::access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
    if (colon == std::string_view::npos) return {};
    rest.remove_prefix(colon + 1);
  }
}

void SetCloseOnExec(int fd) { ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC); }

class FilePrinterStream final : public PrinterStream {
 public:
  explicit FilePrinterStream(int fd) : fd_(fd) {}
  ~FilePrinterStream() override { Close(); }

  void Write(std::string_view bytes) override {
    if (fd_ >= 0 && !WriteAll(fd_, bytes)) error_ = true;
  }
  bool HasError() const override { return error_; }
  bool Close() override {
    if (fd_ < 0) return true;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    const bool ok = closed && !error_;
    error_ = false;
    return ok;
  }

 private:
  int fd_;
  bool error_ = false;
};

class SpoolerPrinterStream final : public PrinterStream {
 public:
  SpoolerPrinterStream(pid_t child, int fd) : child_(child), fd_(fd) {}
  ~SpoolerPrinterStream() override { Close(); }

  void Write(std::string_view bytes) override {
    if (fd_ >= 0 && !WriteAll(fd_, bytes)) error_ = true;
  }
  bool HasError() const override { return error_; }
  bool Close() override {
    if (child_ < 0) return true;
    // End of input is what submits the job; the spooler's exit status says
    // whether it took it.
    ::close(fd_);
    fd_ = -1;
    int status = 0;
    pid_t waited = 0;
    do {
      waited = ::waitpid(child_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    child_ = -1;
    const bool ok = !error_ && waited >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    error_ = false;
    return ok;
  }

 private:
  pid_t child_;
  int fd_;
  bool error_ = false;
};

std::unique_ptr<PrinterStream> OpenFile(const std::string& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  return std::make_unique<FilePrinterStream>(fd);
}

std::unique_ptr<PrinterStream> StartSpooler(std::string_view jobTitle) {
  const std::string program = FindOnPath(kSpooler);
  if (program.empty()) return nullptr;
  const std::string title(jobTitle);
  std::vector<char*> argv;
  std::string arg0 = kSpooler;
  std::string titleOption = "-t";
  std::string titleText = title;
  argv.push_back(arg0.data());
  argv.push_back(titleOption.data());
  argv.push_back(titleText.data());
  argv.push_back(nullptr);

  int input[2];
  int execFailed[2];
  if (::pipe(input) != 0) return nullptr;
  if (::pipe(execFailed) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return nullptr;
  }
  SetCloseOnExec(input[1]);
  SetCloseOnExec(execFailed[0]);
  SetCloseOnExec(execFailed[1]);
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

  const pid_t child = ::fork();
  if (child == 0) {
    // Only async-signal-safe calls from here on. The spooler's own messages
    // ("request id is ...") must not land on the program's screen.
    ::dup2(input[0], 0);
    if (devNull >= 0) {
      ::dup2(devNull, 1);
      ::dup2(devNull, 2);
    }
    ::execv(program.c_str(), argv.data());
    const int error = errno;
    (void)!::write(execFailed[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(execFailed[1]);
  if (devNull >= 0) ::close(devNull);
  if (child < 0) {
    ::close(input[1]);
    ::close(execFailed[0]);
    return nullptr;
  }
  // The error pipe closes unread when the exec succeeded.
  int error = 0;
  ssize_t n = 0;
  do {
    n = ::read(execFailed[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(execFailed[0]);
  if (n > 0) {
    ::close(input[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return nullptr;
  }
  return std::make_unique<SpoolerPrinterStream>(child, input[1]);
}

}  // namespace

std::unique_ptr<PrinterStream> OpenPrinterStream(const std::optional<std::string>& file,
                                                 std::string_view jobTitle) {
  if (file) return OpenFile(*file);
  return StartSpooler(jobTitle);
}

}  // namespace vantrell
