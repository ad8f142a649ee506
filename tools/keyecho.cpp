// Shows what the real terminal makes of the keyboard, for checking a
// terminal without running the program, and for the end-to-end tests of
// the terminal layer:
//
//   keyecho          each key as "N: key CH SCAN" (its number, character and scan code)
//   keyecho --poll   the same, read with the non-waiting poll
//
// The screen also shows the sixteen colours, blinking, and code page 437
// glyphs. Ins switches between the normal and the insert cursor; Ctrl-Q ends;
// Ctrl-T raises an error, to see the terminal put back after one.
// Exit status: 0 after Ctrl-Q, 1 when quit at the request to enlarge the
// terminal, 3 when the terminal went away, 2 on errors.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "terminal/ncurses_terminal.h"
#include "terminal/terminal_session.h"

namespace {

using vantrell::Key;
using vantrell::Screen;

constexpr int kFirstKeyRow = 3;
constexpr int kLastKeyRow = 19;
constexpr std::uint8_t kCtrlQ = 17;
constexpr std::uint8_t kCtrlT = 20;

void Write(Screen& screen, int row, int column, std::string_view text, std::uint8_t attr = 0x07) {
  for (char c : text) {
    if (!Screen::Contains(row, column)) return;
    screen.At(row, column++) = vantrell::Cell{static_cast<std::uint8_t>(c), attr};
  }
}

void DrawFixedParts(Screen& screen) {
  Write(screen, 1, 1, "keyecho: press keys; Ins changes the cursor; Ctrl-Q ends", 0x1F);
  // Every foreground on black, then every background behind white.
  Write(screen, 21, 1, "colours:");
  for (int colour = 0; colour < 16; ++colour) {
    const auto digit = static_cast<std::uint8_t>("0123456789ABCDEF"[colour]);
    screen.At(21, 10 + colour) = vantrell::Cell{digit, static_cast<std::uint8_t>(colour)};
    screen.At(21, 30 + colour) = vantrell::Cell{digit, static_cast<std::uint8_t>((colour & 7) << 4 | 0x0F)};
  }
  Write(screen, 21, 50, "blink", 0x8E);
  // All 256 bytes, 64 a row; 0x00 shows as a blank.
  Write(screen, 22, 1, "glyphs:");
  for (int byte = 0; byte < 256; ++byte) {
    screen.At(22 + byte / 64, 10 + byte % 64) = vantrell::Cell{static_cast<std::uint8_t>(byte), 0x07};
  }
  // The bottom-right cell too, which must not scroll the terminal.
  screen.At(25, 80) = vantrell::Cell{'#', 0x4E};
}

void ShowKey(Screen& screen, int& row, int count, Key key) {
  if (row > kLastKeyRow) {
    for (int r = kFirstKeyRow; r < kLastKeyRow; ++r) {
      for (int c = 1; c <= 40; ++c) screen.At(r, c) = screen.At(r + 1, c);
    }
    row = kLastKeyRow;
  }
  for (int c = 1; c <= 40; ++c) screen.At(row, c) = vantrell::Cell{};
  Write(screen, row, 1,
        std::to_string(count) + ": key " + std::to_string(key.ch) + " " +
            std::to_string(vantrell::RawCode(key.scan)));
  ++row;
  vantrell::PlaceCursor(screen, row > kLastKeyRow ? kLastKeyRow : row, 1);
}

int Run(bool poll) {
  vantrell::NcursesTerminal terminal;
  Screen screen;
  DrawFixedParts(screen);
  Write(screen, 2, 1,
        std::string(terminal.HasColours() ? "colour terminal" : "monochrome terminal") + ", pid " +
            std::to_string(getpid()));
  int row = kFirstKeyRow;
  int count = 0;
  vantrell::PlaceCursor(screen, row, 1);
  screen.cursorVisible = true;  // the cursor and its shapes are part of what this shows
  for (;;) {
    terminal.Present(screen);
    Key key;
    if (poll) {
      auto polled = terminal.PollKey();
      if (!polled) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      key = *polled;
    } else {
      key = terminal.WaitKey();
    }
    if (key.ch == kCtrlQ) return 0;
    if (key.ch == kCtrlT) throw std::runtime_error("Ctrl-T raised an error");
    if (key.ch == 0 && key.scan == vantrell::ScanCode::Ins) {
      screen.cursorShape = screen.cursorShape == vantrell::CursorShape::Normal
                               ? vantrell::CursorShape::Insert
                               : vantrell::CursorShape::Normal;
    }
    ShowKey(screen, row, ++count, key);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool poll = argc > 1 && std::string_view(argv[1]) == "--poll";
  if (argc > 2 || (argc == 2 && !poll)) {
    std::cerr << "usage: keyecho [--poll]\n";
    return 2;
  }
  if (!vantrell::StandardStreamsAreTerminals()) {
    std::cerr << "keyecho: standard input and output must be a terminal\n";
    return 2;
  }
  try {
    return Run(poll);
  } catch (const vantrell::TerminalQuit&) {
    return 1;
  } catch (const vantrell::TerminalHangup& hangup) {
    if (hangup.signal != 0) vantrell::EndWithSignal(hangup.signal);
    return 3;
  } catch (const std::exception& error) {
    std::cerr << "keyecho: " << error.what() << "\n";
    return 2;
  }
}
