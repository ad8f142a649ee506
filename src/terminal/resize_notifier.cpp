/*
 * Turns SIGWINCH into something a wait can watch: the constructor stores the pipe's write end in a
 * global and installs the handler, each signal writes a byte, and Consume drains the read end.
 * Both ends are non-blocking, so neither the handler nor Consume can stall.
 */
#include "terminal/resize_notifier.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace vantrell {

namespace {

// The write end of the pipe, for the signal handler (see the class comment).
volatile sig_atomic_t resizeWriteFd = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
struct sigaction previousAction {};        // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

extern "C" void NoteResize(int) {
  // The signal may land between a failed call and its check of errno, which write could overwrite.
  const int savedErrno = errno;
  const int fd = resizeWriteFd;
  if (fd >= 0) {
    const char byte = 'w';
    // A full pipe already says that a resize happened.
    [[maybe_unused]] const ssize_t ignored = write(fd, &byte, 1);
  }
  errno = savedErrno;
}

void MakeNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

ResizeNotifier::ResizeNotifier() {
  if (resizeWriteFd >= 0) throw std::logic_error("a second resize notifier");
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot make the resize pipe");
  MakeNonBlocking(fds[0]);
  MakeNonBlocking(fds[1]);
  readFd_ = fds[0];
  // Set before the handler is installed, so that the first signal already finds the pipe.
  resizeWriteFd = fds[1];
  struct sigaction action {};
  action.sa_handler = NoteResize;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, &previousAction);
}

ResizeNotifier::~ResizeNotifier() {
  // The handler goes before the descriptors close, so that no late signal writes to a closed or
  // reused number.
  sigaction(SIGWINCH, &previousAction, nullptr);
  const int writeFd = resizeWriteFd;
  resizeWriteFd = -1;
  close(writeFd);
  close(readFd_);
}

bool ResizeNotifier::Consume() {
  // Several resizes merge into one true; the loop ends when read fails on the emptied pipe.
  bool any = false;
  char buffer[64];
  while (read(readFd_, buffer, sizeof buffer) > 0) any = true;
  return any;
}

}  // namespace vantrell
