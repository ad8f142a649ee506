#include "app/main_menu_screen.h"

#include "context/return_target.h"
#include "context/status_line.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

// Where the name of the program to return to stands, after "Return to".
constexpr int kTargetRow = 17;
constexpr int kTargetColumn = 37;

}  // namespace

void DrawMainMenuScreen(App& app, bool freshStatusLine) {
  Console& console = app.console;
  ScreenImage image;
  DecodeScreen(console, ScreenId::MainMenu, image);
  if (!freshStatusLine) CopyStatusRow(app.statusRow, image);
  DrawImage(console.screen, 1, 1, image);
  if (freshStatusLine) DrawStatusLine(app);
  WriteText(console.screen, kTargetRow, kTargetColumn, ReturnTargetName(app));
}

}  // namespace vantrell
