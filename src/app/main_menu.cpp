#include "app/main_menu.h"

#include "app/edit_menu.h"
#include "app/main_menu_screen.h"
#include "context/return_target.h"
#include "context/status_line.h"
#include "files/file_commands.h"
#include "printing/print_fleet.h"
#include "printing/print_menu.h"
#include "screen/colour_scheme.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/menu_help.h"
#include "ui/message_box.h"

namespace vantrell {

namespace {

// Load and Return are left out because they have to work before a vehicle is loaded.
bool NeedsFile(int item) {
  return item == kItemEdit || item == kItemView || item == kItemPrint || item == kItemSave;
}

// Runs the action of an item; returns true when the user asked to leave.
bool RunItem(App& app, int& item, bool& redraw) {
  switch (item) {
    case kItemLoad:
      LoadOrCreateCommand(app, [&app](const FleetView& view) { PrintFleetSummary(app, view); });
      break;
    case kItemEdit:
    case kItemView: EditOrView(app, item, redraw); break;
    case kItemPrint: PrintMenu(app, redraw); break;
    case kItemSave: SaveCommand(app); break;
    case kItemReturn: return true;
    default: break;
  }
  return false;
}

// Asks before unsaved changes are abandoned; true when the user agrees.
bool ConfirmLeaving(App& app) {
  Console& console = app.console;
  FillRect(console.screen, 2, 1, 24, Screen::kColumns, console.scheme.attrDesktop, kDesktopShade);
  Beep(console);
  return AskYesNo(console, "You have not saved your changes to file \"" + app.vehicle.fileName + "\".",
                  "Are you sure you wish to exit and abandon these changes?", console.scheme.attrMessage);
}

// F10 and Ctrl-C are where a user looks for the way out; F10 is also the key
// that leaves every editor for this menu, so one pressed twice from habit
// must not end the program unasked. The bar shows the line that leaves while
// the question is open; unsaved changes have their own question after it.
bool LeavingKey(Key pressed) { return pressed == kCtrlCKey || pressed.scan == ScanCode::F10; }

bool AskBeforeLeaving(App& app) {
  Console& console = app.console;
  if (app.vehicle.fileLoaded && app.vehicle.fileModified) return true;
  SetAttr(console.screen, kMainMenuRow + kItemReturn - 1, kMainMenuColumn, 1, kMainMenuWidth,
          console.scheme.attrMenuBar);
  const bool leave = AskYesNo(console, "Leave Vantrell?", "", console.scheme.attrMessage);
  SetAttr(console.screen, kMainMenuRow + kItemReturn - 1, kMainMenuColumn, 1, kMainMenuWidth,
          console.scheme.attrMenu);
  return leave;
}

}  // namespace

void RunMainMenu(App& app) {
  Console& console = app.console;
  const KeySet exitKeys{ScanCode::Enter, ScanCode::AltS,  ScanCode::AltC,
                        ScanCode::F1,    ScanCode::Right, ScanCode::F10};
  int item = kItemLoad;
  bool redraw = true;
  bool exitRequest = false;
  while (!exitRequest) {
    if (redraw) {
      DrawMainMenuScreen(app, true);
      redraw = false;
    }
    Key pressed;
    const MenuLines lines{kMainMenuRow,     kMainMenuColumn,         kMainMenuWidth,
                          kMainMenuHotKeys, console.scheme.attrMenu, console.scheme.attrMenuBar};
    RunMenu(console, lines, exitKeys, true, item, pressed);
    if (LeavingKey(pressed)) {
      item = kItemReturn;
      exitRequest = AskBeforeLeaving(app);
      pressed = Key{};
    }
    ScanCode key = pressed.scan;
    if (key == ScanCode::Right) {
      // Right opens a submenu, so it only acts on the items that have one.
      if (item != kItemEdit && item != kItemPrint) continue;
      key = ScanCode::Enter;
    }
    switch (key) {
      case ScanCode::Enter:
        redraw = true;
        if (NeedsFile(item) && !app.vehicle.fileLoaded) {
          MessageBox(console, "Please load an existing file or", "create a new file before continuing.",
                     MessageMode::Acknowledge, console.scheme.attrMessage);
        } else {
          exitRequest = RunItem(app, item, redraw);
        }
        break;
      case ScanCode::AltC:
        console.colourMode = !console.colourMode;
        ApplyColourScheme(console.colourMode, console.scheme);
        redraw = true;
        break;
      case ScanCode::AltS: console.soundOn = !console.soundOn; break;
      case ScanCode::F1: ShowMenuHelp(console, ReturnTargetName(app)); break;
      default: break;
    }
    if (exitRequest && app.vehicle.fileLoaded && app.vehicle.fileModified) {
      exitRequest = ConfirmLeaving(app);
      item = kItemSave;
      redraw = true;
    }
  }
}

}  // namespace vantrell
