// Arms the terminal restore on the terminal named by its argument, puts
// that terminal in raw mode as the program does, then crashes on purpose.
// The terminal tests run it to see that a crash still reaches the handler
// installed before (the sanitizer's report) and leaves the terminal as it
// was. It is a program of the tests alone: nothing in the real program can
// be made to crash this way.
#include <fcntl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "terminal/terminal_restore.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: crash_probe TERMINAL segv|bus|fpe|ill\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDWR | O_NOCTTY);
  termios original{};
  if (fd < 0 || ::tcgetattr(fd, &original) != 0) return 3;
  vantrell::TerminalRestore restore(fd, fd, original);
  restore.SetBytes("<put back>");
  termios raw = original;
  ::cfmakeraw(&raw);
  ::tcsetattr(fd, TCSANOW, &raw);
  (void)!::write(fd, "<raw>", 5);
  const char* kind = argv[2];
  if (std::strcmp(kind, "segv") == 0) {
    // A page that may not be touched: a true fault, not a null pointer
    // (which the undefined-behaviour checks would report first).
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return 3;
    *static_cast<volatile int*>(page) = 1;
  } else if (std::strcmp(kind, "bus") == 0) {
    std::raise(SIGBUS);
  } else if (std::strcmp(kind, "fpe") == 0) {
    std::raise(SIGFPE);
  } else if (std::strcmp(kind, "ill") == 0) {
    std::raise(SIGILL);
  }
  return 4;  // not reached
}
