#pragma once

namespace vantrell {

// Tells the key wait that the terminal changed size: SIGWINCH writes a byte
// into a pipe, which the wait watches beside the keyboard. Installed before
// ncurses starts, so that ncurses leaves the signal to us. Only one at a time;
// like the terminal restore, the signal handler reaches the pipe through the
// one piece of global state it needs.
class ResizeNotifier {
 public:
  ResizeNotifier();
  ~ResizeNotifier();
  ResizeNotifier(const ResizeNotifier&) = delete;
  ResizeNotifier& operator=(const ResizeNotifier&) = delete;

  // Becomes readable when a resize happened.
  int Fd() const { return readFd_; }

  // True if a resize happened since the last call; empties the pipe.
  bool Consume();

 private:
  int readFd_ = -1;
};

}  // namespace vantrell
