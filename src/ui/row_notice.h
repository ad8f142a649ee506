#pragma once
#include <string_view>

#include "ui/console.h"

namespace vantrell {

// Writes text centred over a screen row, in the colours already there, until
// the next key that GetKey reads: then the row comes back as it was. For news
// that needs no answer, such as where a report went.
void ShowRowNotice(Console& console, int row, std::string_view text);

// Puts back the row under an open notice; GetKey does this after each key.
void CloseRowNotice(Console& console);

}  // namespace vantrell
