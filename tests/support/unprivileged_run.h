#pragma once
// Runs part of a test as an unprivileged user, so that tests of what file
// permissions refuse also mean something when the tests run as root (as CI
// often does): root is not stopped by permissions.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace vantrell::test_support {

// Runs body at once when the test is not root. As root, hands the
// directories (and all in them) to the user "nobody" and runs body in a
// child process that has dropped to that user; the child's failures are
// printed by the child and fail this test. The directories go back to root
// afterwards.
inline void RunUnprivileged(const std::vector<std::filesystem::path>& directories,
                            const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
  const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
  const auto own = [&](uid_t u, gid_t g) {
    for (const auto& directory : directories) {
      [[maybe_unused]] const int changed = ::chown(directory.c_str(), u, g);
      for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        [[maybe_unused]] const int entryChanged = ::lchown(entry.path().c_str(), u, g);
      }
    }
  };
  own(uid, gid);
  std::fflush(stdout);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
      std::fprintf(stderr, "cannot drop to the unprivileged user\n");
      ::_exit(2);
    }
    body();
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  own(0, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its failures are printed above)";
}

}  // namespace vantrell::test_support
