#pragma once
#include <optional>

#include "terminal/key.h"
#include "ui/console.h"

namespace vantrell {

// Shows the screen, waits for a key and normalises it: character 224 becomes
// 0, every Enter has ScanCode::Enter, Shift-Tab has ScanCode::ShiftTab.
Key GetKey(Console& console);

// Shows the screen and returns a waiting key, normalised as GetKey does,
// or nothing without waiting: for work that checks for Esc as it goes.
std::optional<Key> PollKey(Console& console);

// The same normalisation for a key that has already been read.
Key NormaliseKey(Key key);

// The program's one sound, only while soundOn.
void Beep(Console& console);

}  // namespace vantrell
