#pragma once
#include <stdexcept>

#include "terminal/terminal.h"

namespace vantrell {

// The terminal of a command: there is no screen. The shared routines a
// command runs draw into video memory that nobody sees, and none of them
// may wait for a key; one that did would be a fault, not a prompt.
class NoTerminal final : public Terminal {
 public:
  void Present(const Screen&) override {}
  Key WaitKey() override { throw std::logic_error("a command waited for a key"); }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void Bell() override {}
};

}  // namespace vantrell
