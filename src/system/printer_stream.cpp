#include "system/printer_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vantrell {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSpooler = "lp";
// How long a spooler that was told to stop may take before it is killed.
constexpr std::chrono::milliseconds kStopGrace{1000};
// The longest error line kept; the box shows less.
constexpr std::size_t kMaxErrorText = 200;
// How long a stopped report may take to hand a file what was produced.
constexpr std::chrono::milliseconds kStopWriteTime{1000};

// Writes as much of bytes to the non-blocking fd as it takes now; false on
// an error (errno set). A reader that has gone away must give EPIPE here
// rather than end the program, so SIGPIPE is held back for the write and a
// pending one taken off again.
bool WriteSome(int fd, std::string_view& bytes) {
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
      if (errno != EAGAIN && errno != EWOULDBLOCK) ok = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  const int error = errno;
  if (!ok && error == EPIPE && !sigismember(&previous, SIGPIPE)) {
    sigset_t pending;
    sigemptyset(&pending);
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
      int taken = 0;
      sigwait(&pipeSignal, &taken);
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return ok;
}

// Waits at most waitMs for fd to take more (when writing) or to have more
// (when reading); -1 fds are left out, and with none it just sleeps.
void WaitFor(int writeFd, int readFd, int waitMs) {
  std::array<pollfd, 2> fds{};
  nfds_t count = 0;
  if (writeFd >= 0) fds[count++] = pollfd{writeFd, POLLOUT, 0};
  if (readFd >= 0) fds[count++] = pollfd{readFd, POLLIN, 0};
  ::poll(count > 0 ? fds.data() : nullptr, count, waitMs);
}

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }
void SetCloseOnExec(int fd) { ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC); }

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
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

class FilePrinterStream final : public PrinterStream {
 public:
  explicit FilePrinterStream(int fd) : fd_(fd) {}
  ~FilePrinterStream() override { CloseFd(fd_); }

  void Start(std::string bytes) override {
    bytes_ = std::move(bytes);
    rest_ = bytes_;
    started_ = true;
  }

  State Continue(int waitMs) override {
    if (state_ != State::Delivering) return state_;
    if (!WriteSome(fd_, rest_)) return Fail(errno);
    if (rest_.empty()) {
      const int closed = ::close(fd_);
      fd_ = -1;
      if (closed != 0 && errno != EINTR) return Fail(errno);
      state_ = State::Delivered;
      return state_;
    }
    WaitFor(fd_, -1, waitMs);
    return state_;
  }

  void Stop(std::string_view produced) override {
    if (fd_ < 0) return;
    // What was produced before an Esc belongs in the file, but a reader
    // that takes nothing may not hold the program up for long. An Esc
    // during the delivery itself ends it there.
    rest_ = started_ ? std::string_view() : produced;
    const auto until = Clock::now() + kStopWriteTime;
    while (!rest_.empty() && Clock::now() < until && WriteSome(fd_, rest_)) {
      if (!rest_.empty()) WaitFor(fd_, -1, 20);
    }
    CloseFd(fd_);
  }

  std::string ErrorText() const override { return errorText_; }
  std::string RequestId() const override { return {}; }

 private:
  State Fail(int error) {
    errorText_ = std::strerror(error);
    CloseFd(fd_);
    state_ = State::Failed;
    return state_;
  }

  int fd_;
  std::string bytes_;
  std::string_view rest_;
  bool started_ = false;
  State state_ = State::Delivering;
  std::string errorText_;
};

class SpoolerPrinterStream final : public PrinterStream {
 public:
  SpoolerPrinterStream(std::string program, std::string title, std::chrono::milliseconds answerTime)
      : program_(std::move(program)), title_(std::move(title)), answerTime_(answerTime) {}
  ~SpoolerPrinterStream() override { Stop({}); }

  void Start(std::string bytes) override {
    bytes_ = std::move(bytes);
    rest_ = bytes_;
    if (!Launch()) {
      state_ = State::Failed;
      if (errorText_.empty()) errorText_ = std::strerror(errno);
    }
  }

  State Continue(int waitMs) override {
    if (state_ != State::Delivering) return state_;
    if (input_ >= 0) {
      if (!WriteSome(input_, rest_)) {
        // The spooler stopped reading; its exit status and its words say why.
        rest_ = {};
        writeFailed_ = true;
      }
      // End of input is what submits the job.
      if (rest_.empty()) {
        CloseFd(input_);
        inputEnded_ = Clock::now();
      }
    }
    ReadErrors();
    int status = 0;
    pid_t waited = 0;
    do {
      waited = ::waitpid(child_, &status, WNOHANG);
    } while (waited < 0 && errno == EINTR);
    if (waited == child_ || waited < 0) {
      const bool exitedWell = waited == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      child_ = -1;
      CloseFd(input_);
      ReadErrors();
      CloseFd(errors_);
      state_ = !writeFailed_ && exitedWell ? State::Delivered : State::Failed;
      return state_;
    }
    if (input_ < 0 && Clock::now() - inputEnded_ >= answerTime_) {
      End();
      errorText_ = kSpoolerSilentText;
      state_ = State::Failed;
      return state_;
    }
    WaitFor(input_, errors_, waitMs);
    return state_;
  }

  void Stop(std::string_view /*produced*/) override {
    End();
    if (state_ == State::Delivering) state_ = State::Failed;
  }

  std::string ErrorText() const override {
    const std::size_t end = errorText_.find_first_of("\r\n");
    return errorText_.substr(0, end);
  }

  std::string RequestId() const override {
    if (state_ != State::Delivered) return {};
    // The spooler's first line of output, its answer to a job it took.
    constexpr std::string_view kPrefix = "request id is ";
    const std::string line = ErrorText();
    if (!line.starts_with(kPrefix)) return {};
    const std::string rest = line.substr(kPrefix.size());
    return rest.substr(0, rest.find(' '));
  }

 private:
  bool Launch() {
    std::vector<char*> argv;
    std::string arg0 = kSpooler;
    std::string titleOption = "-t";
    argv.push_back(arg0.data());
    argv.push_back(titleOption.data());
    argv.push_back(title_.data());
    argv.push_back(nullptr);

    int input[2];
    int errors[2];
    int execFailed[2];
    if (::pipe(input) != 0) return false;
    if (::pipe(errors) != 0) {
      ::close(input[0]);
      ::close(input[1]);
      return false;
    }
    if (::pipe(execFailed) != 0) {
      for (int fd : {input[0], input[1], errors[0], errors[1]}) ::close(fd);
      return false;
    }
    for (int fd : {input[1], errors[0], execFailed[0], execFailed[1]}) SetCloseOnExec(fd);

    const pid_t child = ::fork();
    if (child == 0) {
      // Only async-signal-safe calls from here on. The spooler's own words
      // must not land on the program's screen: they are read, its errors
      // for the error box and its "request id is ..." for the status row.
      ::dup2(input[0], 0);
      ::dup2(errors[1], 1);
      ::dup2(errors[1], 2);
      ::execv(program_.c_str(), argv.data());
      const int error = errno;
      (void)!::write(execFailed[1], &error, sizeof error);
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(errors[1]);
    ::close(execFailed[1]);
    if (child < 0) {
      const int error = errno;
      ::close(input[1]);
      ::close(errors[0]);
      ::close(execFailed[0]);
      errno = error;
      return false;
    }
    // The error pipe closes unread when the exec succeeded.
    int error = 0;
    ssize_t n = 0;
    do {
      n = ::read(execFailed[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(execFailed[0]);
    child_ = child;
    input_ = input[1];
    errors_ = errors[0];
    SetNonBlocking(input_);
    SetNonBlocking(errors_);
    if (n > 0) {
      End();
      errorText_ = std::strerror(error);
      return false;
    }
    return true;
  }

  // Keeps the first line of the spooler's error output; the rest is read
  // and dropped so that the spooler never waits on a full pipe.
  void ReadErrors() {
    while (errors_ >= 0) {
      std::array<char, 512> buffer{};
      const ssize_t n = ::read(errors_, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) CloseFd(errors_);
      if (n <= 0) return;
      const std::string_view text(buffer.data(), static_cast<std::size_t>(n));
      if (errorText_.find('\n') == std::string::npos && errorText_.size() < kMaxErrorText) {
        errorText_.append(text.substr(0, kMaxErrorText - errorText_.size()));
        // Leading empty lines say nothing.
        errorText_.erase(0, errorText_.find_first_not_of("\r\n"));
      }
    }
  }

  // Ends the spooler (when it still runs) before its input is closed, so
  // that what it was given is not taken for a whole job, and waits for it.
  void End() {
    if (child_ > 0) {
      ::kill(child_, SIGTERM);
      CloseFd(input_);
      const auto until = Clock::now() + kStopGrace;
      int status = 0;
      pid_t waited = 0;
      while (true) {
        waited = ::waitpid(child_, &status, WNOHANG);
        if (waited != 0 && !(waited < 0 && errno == EINTR)) break;
        if (Clock::now() >= until) {
          ::kill(child_, SIGKILL);
          while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
          }
          break;
        }
        ::poll(nullptr, 0, 10);
      }
      child_ = -1;
    }
    CloseFd(input_);
    CloseFd(errors_);
  }

  std::string program_;
  std::string title_;
  std::chrono::milliseconds answerTime_;
  std::string bytes_;
  std::string_view rest_;
  pid_t child_ = -1;
  int input_ = -1;
  int errors_ = -1;
  Clock::time_point inputEnded_{};
  bool writeFailed_ = false;
  State state_ = State::Delivering;
  std::string errorText_;
};

PrinterOpening OpenFile(const std::string& file) {
  // Non-blocking: a FIFO with no reader is refused at once (ENXIO) instead
  // of holding the program in open, and later writes never wait either.
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    const int error = errno;
    struct stat info {};
    if (error == ENXIO && ::stat(file.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
      return {nullptr, "Nothing is reading from that pipe."};
    }
    return {nullptr, std::strerror(error)};
  }
  return {std::make_unique<FilePrinterStream>(fd), {}};
}

}  // namespace

bool SystemPrinterDestination::SpoolerInstalled() const { return !FindOnPath(kSpooler).empty(); }

std::optional<std::string> PrinterFileProblem(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return std::string(std::strerror(EISDIR));
    if (::access(path.c_str(), W_OK) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
  }
  if (errno != ENOENT) return std::string(std::strerror(errno));
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (::stat(directory.c_str(), &info) != 0) return std::string(std::strerror(errno));
  if (!S_ISDIR(info.st_mode)) return std::string(std::strerror(ENOTDIR));
  if (::access(directory.c_str(), W_OK | X_OK) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

PrinterOpening SystemPrinterDestination::Open(const std::optional<std::string>& file,
                                              std::string_view jobTitle,
                                              std::chrono::milliseconds answerTime) {
  if (file) return OpenFile(*file);
  std::string program = FindOnPath(kSpooler);
  if (program.empty()) return {nullptr, std::string(kNoSpoolerText)};
  return {std::make_unique<SpoolerPrinterStream>(std::move(program), std::string(jobTitle), answerTime), {}};
}

}  // namespace vantrell
