/*
 * Checks which terminals get sequences for changing the cursor's shape, judged by the terminal's
 * name, the description's own string and whether tmux is around it.
 */
#include "terminal/cursor_style.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(CursorStyle, SequencesByTerminal) {
  const struct {
    const char* name;
    const char* term;
    // In the first case %p1%d is a terminfo parameter: filled with 3, 1 and 0 it gives the three
    // strings expected below, which terminals known by name get too.
    const char* setStyle;  // the description's cursor-style string
    bool insideTmux;
    bool available;
  } cases[] = {
      {"described", "foo-term", "\x1b[%p1%d q", false, true},
      {"xterm without the description", "xterm", "", false, true},
      {"xterm-256color", "xterm-256color", "", false, true},
      {"tmux", "tmux-256color", "", false, true},
      {"screen inside tmux", "screen-256color", "", true, true},
      {"screen itself", "screen-256color", "", false, false},
      {"Linux console", "linux", "", false, false},
      {"vt100", "vt100", "", false, false},
  };
  for (const auto& c : cases) {
    const CursorStyleSequences sequences = CursorStyleFor(c.term, c.setStyle, c.insideTmux);
    EXPECT_EQ(sequences.Available(), c.available) << c.name;
    if (!c.available) continue;
    EXPECT_EQ(sequences.underline, "\x1b[3 q") << c.name;
    EXPECT_EQ(sequences.block, "\x1b[1 q") << c.name;
    EXPECT_EQ(sequences.reset, "\x1b[0 q") << c.name << ": the user's own shape";
  }
}

}  // namespace
}  // namespace vantrell
