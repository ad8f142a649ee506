#include "app/title_screen.h"

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/keyboard.h"

namespace vantrell {

bool ShowTitleScreen(Console& console) {
  ScreenImage image;
  DecodeScreen(ScreenId::Title, console.colourMode, image);
  DrawImage(console.screen, 1, 1, image);
  PlaceCursor(console.screen, 25, 79);
  return GetKey(console) != kCtrlCKey;
}

}  // namespace vantrell
