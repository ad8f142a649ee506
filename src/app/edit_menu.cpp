/*
 * Runs the edit submenu and the switching between editors and summary pages. EditOrView alternates
 * the two for as long as they end with F6, and EditTopics loops over the submenu and the chosen
 * editor. The key that ended the inner screen decides each next step, and app.lastTopic carries
 * the topic from one pass to the next.
 */
#include "app/edit_menu.h"

#include "app/main_menu_screen.h"
#include "app/show_summaries.h"
#include "app/topic_editors.h"
#include "context/return_target.h"
#include "screen/colour_scheme.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/menu.h"
#include "ui/menu_help.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr char kSubmenuHotKeys[] = "FMBME";
// The main menu's line "Edit the current file".
constexpr int kEditItemRow = kMainMenuRow + kItemEdit - 1;

// Erases the submenu box and its shadow with the desktop pattern.
void EraseSubmenu(Console& console) {
  FillRect(console.screen, kEditMenuRow, kEditMenuColumn, kEditMenuAreaHeight, kEditMenuAreaWidth,
           console.scheme.attrDesktop, kDesktopShade);
}

}  // namespace

// showMenu changes as the loop runs: F4 from an editor starts the next one without the submenu,
// and Esc from an editor brings the submenu back. Any other key from an editor ends the loop and
// is handed to the caller.
void EditTopics(App& app, bool showMenu, ScanCode& key) {
  Console& console = app.console;
  const KeySet exitKeys{ScanCode::Esc,  ScanCode::Enter, ScanCode::AltS,
                        ScanCode::AltC, ScanCode::F1,    ScanCode::Left};
  bool done = false;
  bool firstPass = true;
  while (!done) {
    int current = static_cast<int>(app.lastTopic);
    if (showMenu) {
      ScreenImage submenu;
      DecodeScreen(console, ScreenId::EditMenu, submenu);
      // On later passes an editor may have covered the screen, so the main menu is drawn again
      // under the submenu, with the kept status row.
      if (!firstPass) DrawMainMenuScreen(app, false);
      // The blinking line tells which main-menu item the submenu belongs to.
      SetAttr(console.screen, kEditItemRow, kMainMenuColumn, 1, kMainMenuWidth,
              static_cast<std::uint8_t>(console.scheme.attrMenu + 128));
      DrawImage(console.screen, kEditMenuRow, kEditMenuColumn, submenu);
      const MenuLines lines{kEditMenuFirstItemRow, kEditMenuColumn,         kEditMenuWidth,
                            kSubmenuHotKeys,       console.scheme.attrMenu, console.scheme.attrMenuBar};
      RunMenu(console, lines, exitKeys, current, key);
    } else {
      // Stands in for a choice in the submenu, so the switch below runs the editor for current.
      key = ScanCode::Enter;
    }
    switch (key) {
      case ScanCode::Enter:
        key = RunTopicEditor(app, current);
        if (key == ScanCode::F4) {
          showMenu = false;
        } else if (key == ScanCode::Esc) {
          showMenu = true;
        } else {
          done = true;
        }
        break;
      case ScanCode::Esc:
      case ScanCode::Left: done = true; break;
      case ScanCode::AltS: console.soundOn = !console.soundOn; break;
      case ScanCode::AltC:
        console.colourMode = !console.colourMode;
        ApplyColourScheme(console.colourMode, console.scheme);
        // Leaves with AltC in key, so EditOrView keeps the redraw request and the main menu is
        // drawn again in the new colours.
        done = true;
        break;
      case ScanCode::F1: ShowMenuHelp(console, ReturnTargetName(app)); break;
      default: break;
    }
    firstPass = false;
  }
  EraseSubmenu(console);
}

void EditOrView(App& app, int& item, bool& redraw) {
  bool editing = item == kItemEdit;
  bool first = true;
  ScanCode key = ScanCode::None;
  do {
    if (editing) {
      EditTopics(app, first, key);
      // An editor's Esc only reopens the submenu, so an Esc seen here was pressed in the submenu,
      // with the main menu already behind it. Setting item matters when the user came in through
      // the view item.
      if (key == ScanCode::Esc || key == ScanCode::Left) {
        redraw = false;
        item = kItemEdit;
      }
    } else {
      key = ShowSummaries(app);
    }
    editing = !editing;
    first = false;
  } while (key == ScanCode::F6);
}

}  // namespace vantrell
