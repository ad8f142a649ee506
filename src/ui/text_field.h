#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "screen/char_set.h"
#include "terminal/key.h"
#include "ui/console.h"

namespace vantrell {

// Edits a line of code page 437 text in a field of width cells (1 to 65).
// Free cells show as dots while editing. text changes only when changed is
// reported; an unchanged text comes back as it was, even when it is longer
// than the field, and only its first width characters are shown.
//
// With a maxLength above width the field holds up to maxLength characters
// and scrolls sideways to keep the cursor in view, so that nothing typed
// past its right edge is lost.
void TextField(Console& console, int row, int column, std::string& text, int width,
               const CharSet& allowedChars, const KeySet& exitKeys, ScanCode& key, bool& changed,
               Attr attrNormal, Attr attrEdit, int maxLength = 0);

}  // namespace vantrell
