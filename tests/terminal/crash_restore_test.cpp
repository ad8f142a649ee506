// The crash signals put the terminal back and still reach the handler that
// was installed before the program's own: in the sanitizer build, its report.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::string ReadAll(int fd) {
  std::string text;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 200) <= 0) return text;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

struct Crash {
  int status = 0;
  std::string errors;  // the probe's standard error
  std::string shown;   // what reached the terminal
  termios after{};     // the terminal's mode after the crash
  termios before{};
};

Crash RunProbe(const char* kind) {
  Crash crash;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(::grantpt(master), 0);
  EXPECT_EQ(::unlockpt(master), 0);
  const std::string slaveName = ::ptsname(master);
  const int slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
  EXPECT_GE(slave, 0);
  ::tcgetattr(slave, &crash.before);
  int errors[2];
  EXPECT_EQ(::pipe(errors), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(errors[1], 2);
    ::close(errors[0]);
    ::execl(VANTRELL_CRASH_PROBE, "crash_probe", slaveName.c_str(), kind, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(errors[1]);
  crash.errors = ReadAll(errors[0]);
  while (::waitpid(child, &crash.status, 0) < 0) {
  }
  crash.errors += ReadAll(errors[0]);
  ::close(errors[0]);
  crash.shown = ReadAll(master);
  ::tcgetattr(slave, &crash.after);
  ::close(slave);
  ::close(master);
  return crash;
}

TEST(CrashSignals, PutTheTerminalBackAndGoOnToTheHandlerBefore) {
  const struct {
    const char* kind;
    int signal;
    const char* report;  // the sanitizer's words for it
  } cases[] = {
      {"segv", SIGSEGV, "AddressSanitizer: SEGV"},
      {"bus", SIGBUS, "AddressSanitizer: BUS"},
      {"fpe", SIGFPE, "AddressSanitizer: FPE"},
      {"ill", SIGILL, nullptr},  // the sanitizer leaves it alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const Crash crash = RunProbe(c.kind);
    // Raw mode was on, and the restore put the terminal's own mode back.
    const std::size_t raw = crash.shown.find("<raw>");
    ASSERT_NE(raw, std::string::npos) << crash.shown << crash.errors;
    EXPECT_NE(crash.shown.find("<put back>", raw), std::string::npos) << crash.shown;
    EXPECT_EQ(crash.after.c_lflag & (ICANON | ECHO | ISIG), crash.before.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_NE(crash.after.c_lflag & ICANON, 0u);
    if (kSanitized && c.report != nullptr) {
      // The sanitizer saw the crash and said where it was.
      EXPECT_NE(crash.errors.find(c.report), std::string::npos) << crash.errors;
      EXPECT_NE(crash.errors.find("crash_probe.cpp"), std::string::npos) << crash.errors;
      EXPECT_FALSE(WIFEXITED(crash.status) && WEXITSTATUS(crash.status) == 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(crash.status)) << crash.status << crash.errors;
      EXPECT_EQ(WTERMSIG(crash.status), c.signal);
    }
  }
}

}  // namespace
