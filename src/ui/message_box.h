#pragma once
#include <cstdint>
#include <string_view>

#include "ui/console.h"

namespace vantrell {

enum class MessageMode {
  Close = 0,
  PleaseWait = 1,
  Acknowledge = 2,
  YesNo = 3,
  EscPrompt = 4,
  Notice = 5,
  NoPrompt = 6,
};

// Opens (and in the waiting modes also closes) the one message box: a
// double-framed box with a shadow from row 10 down, one or two centred lines
// and the mode's prompt. Texts are code page 437 bytes.
void MessageBox(Console& console, std::string_view line1, std::string_view line2, MessageMode mode,
                std::uint8_t attr);
// The same box with a third line under the two (row 14), for the boxes that
// add the system's own words on what went wrong; the box grows by a row and
// its prompt moves down one. An empty line3 gives the two-line box.
void MessageBox(Console& console, std::string_view line1, std::string_view line2, std::string_view line3,
                MessageMode mode, std::uint8_t attr);

// A yes/no question: true for Y, false for N or Esc.
bool AskYesNo(Console& console, std::string_view line1, std::string_view line2, std::uint8_t attr);

// A question with answers of its own: the letters of answers (capitals; a
// small letter counts as its capital), or Esc, which gives 0. Other keys are
// not taken. The prompt names them ("Press C, K or ESC:") and stands centred
// where the yes/no prompt stands. An empty line3 gives the two-line box.
char AskOneOf(Console& console, std::string_view line1, std::string_view line2, std::string_view line3,
              std::string_view prompt, std::string_view answers, std::uint8_t attr);

}  // namespace vantrell
