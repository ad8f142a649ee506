/*
 * Draws the title picture and waits for a key, reporting Ctrl-C as false so that RunApplication
 * can skip the menu.
 */
#include "app/title_screen.h"

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/keyboard.h"
#include "ui/library_screen.h"

namespace vantrell {

bool ShowTitleScreen(Console& console) {
  ScreenImage image;
  DecodeScreen(console, ScreenId::Title, image);
  DrawImage(console.screen, 1, 1, image);
  PlaceCursor(console.screen, 25, 79);
  return GetKey(console) != kCtrlCKey;
}

}  // namespace vantrell
