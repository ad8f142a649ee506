#pragma once
#include "screen/screen_id.h"
#include "screen/screen_image.h"
#include "ui/console.h"
#include "vehicle/unit_names.h"

namespace vantrell {

// Decodes library screen id as the console shows it: in colour or mono, and
// with its fixed texts in the words of the vehicle's units (the console's
// units; none, or the default units, leave the art as it is drawn).
void DecodeScreen(const Console& console, ScreenId id, ScreenImage& image);

// Puts an image's texts into the wording (unit_names.h), each phrase matched
// as whole words. The text after a changed phrase, up to the next gap of two
// blanks, a frame or the row's end, moves with it, so that a sentence stays
// together and columns stay where they are; a longer phrase takes blanks
// from after that text, leaving one; a title in a frame line closes up with
// the line. The cells keep their attributes, the
// new phrase taking those of the first cell of the old one. A text that
// finds no room is cut at the room there is.
void ApplyWording(ScreenImage& image, const Wording& wording);

}  // namespace vantrell
