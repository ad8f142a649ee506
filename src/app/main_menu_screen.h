#pragma once
#include "context/app.h"

namespace vantrell {

// The main menu's nine lines (rows 9..17) and their hot keys.
inline constexpr int kMainMenuRow = 9;
inline constexpr int kMainMenuColumn = 25;
inline constexpr int kMainMenuWidth = 27;
inline constexpr char kMainMenuHotKeys[] = "L EVP S R";

enum MainMenuItem {
  kItemLoad = 1,
  kItemEdit = 3,
  kItemView = 4,
  kItemPrint = 5,
  kItemSave = 7,
  kItemReturn = 9,
};

// Draws the main-menu screen with the target name after "Return to". With
// freshStatusLine the status row is drawn and kept anew; otherwise the kept
// status row is pasted into the image.
void DrawMainMenuScreen(App& app, bool freshStatusLine);

}  // namespace vantrell
