#pragma once
#include "platform/key.h"
#include "ui/console.h"

namespace vantrell {

// Shows the screen, waits for a key and normalises it: character 224 becomes
// 0, every Enter has scan code 28, Shift-Tab has scan code 104.
Key GetKey(Console& console);

// The same normalisation for a key that has already been read.
Key NormaliseKey(Key key);

// The program's one sound, only while soundOn.
void Beep(Console& console);

}  // namespace vantrell
