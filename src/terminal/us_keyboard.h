#pragma once
#include "terminal/key.h"

namespace vantrell {

// The key a US PC keyboard gives for a printable ASCII character or a
// control character (Enter, Tab, Backspace, Esc and Ctrl-letters): the
// table the key decoder reads typed characters with.
Key KeyForCharacter(char ch);

}  // namespace vantrell
