/*
 * Runs the file selection screen as a loop over three fields: directory, name and list. Each pass
 * lets one field read keys until one leaves it, and that key then picks the next field, opens help
 * or the fleet page, or ends the loop. An edited directory is expanded, shown again and scanned
 * into the list before its key is acted on. All editing works on copies, so the caller's directory
 * and name change only on Enter.
 */
#include "files/file_selection.h"

#include "files/file_list.h"
#include "files/file_screen_layout.h"
#include "files/fleet_page.h"
#include "files/path_display.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "storage/file_name_chars.h"
#include "storage/vehicle_file_scan.h"
#include "system/directory_search.h"
#include "system/path_expansion.h"
#include "ui/help_pager.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/text_field.h"

namespace vantrell {

namespace {

using namespace file_screen;

// The values follow the order of the fields on the screen, because SelectFile moves between them
// by adding or subtracting 1.
enum Field { kPathField = 1, kNameField = 2, kListField = 3 };

struct FieldColours {
  std::uint8_t normal;
  std::uint8_t edit;
};

// An empty path becomes "/", the root, so a caller for whom empty means something else must deal
// with that first.
std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The text lies in rows 12 to 15, inside the list's own rows 10 to 21, so it must be written after
// the list is drawn.
void WriteNotice(Screen& screen, bool missing) {
  if (missing) {
    WriteText(screen, 12, 15, "The file directory you specified does");
    WriteText(screen, 13, 18, "not exist.");
    WriteText(screen, 15, 15, "Please correct the drive/path entry.");
  } else {
    WriteText(screen, 12, 17, "There are no Vantrell");
    WriteText(screen, 13, 19, "datafiles in this directory.");
  }
}

void ScanDirectory(Console& console, const World& world, const std::string& directory, FileList& list) {
  // A directory too long for the box loses its middle there; the box does that.
  std::string quoted(1, '"');
  quoted += PathAsShown(directory);
  quoted += '"';
  MessageBox(console, "Searching Vantrell datafiles in directory:", quoted, MessageMode::PleaseWait,
             console.scheme.attrMessage);
  std::vector<FileEntry> entries;
  // False means the directory could not be listed; true with no entries means it holds no vehicle
  // files. The two cases get different notices.
  const bool listed = ScanVehicleFiles(directory, world.files, world.directories, entries);
  list.SetEntries(std::move(entries));
  MessageBox(console, "", "", MessageMode::Close, 0);
  list.Redraw();
  if (!listed || list.Count() == 0) WriteNotice(console.screen, !listed);
}

void ShowDirectory(Screen& screen, const std::string& directory) {
  // Blanks the full 60 columns first, as a shorter path would otherwise leave the tail of a longer
  // one standing.
  FillRect(screen, kPathRow, kPathColumn, 1, kPathWidth, KEEP_ATTR, ' ');
  WriteText(screen, kPathRow, kPathColumn, PathFieldText(PathAsShown(directory)));
}

// The directory an edited field stands for. A directory that is shown with
// stand-ins for letters the code page lacks keeps its real form where the
// field still starts with what was shown.
std::string EditedDirectory(const std::string& directory, const std::string& text) {
  const std::string shown = PathAsShown(directory);
  std::string typed = PathFromFieldText(shown, text);
  // Say /aXb/ is shown as /a?b/ and typed is /a?b/new: the 5 shown characters are dropped and the
  // result is /aXb/new. If the shown part itself was edited, the typed text is taken as it stands.
  if (shown != directory && typed.starts_with(shown)) typed = directory + typed.substr(shown.size());
  return ExpandedDirectory(typed);
}

// Edits the directory; a changed directory, or Enter, is expanded and
// scanned again.
ScanCode EditDirectory(Console& console, const World& world, std::string& directory, FileList& list,
                       const FieldColours& colours) {
  static constexpr CharSet kPathChars = PathChars();
  // Up and Shift-Tab are left out, as no field comes before this one.
  static constexpr KeySet kExits{ScanCode::Esc, ScanCode::Tab, ScanCode::Enter,
                                 ScanCode::F1,  ScanCode::F6,  ScanCode::Down};
  std::string text = PathFieldText(PathAsShown(directory));
  ScanCode key = ScanCode::None;
  bool changed = false;
  TextField(console, kPathRow, kPathColumn, text, kPathWidth, kPathChars, kExits, key, changed,
            colours.normal, colours.edit, kPathMaxLength);
  // Enter scans even an unchanged path, which refreshes the list. A changed path is scanned
  // whatever key ended the edit, so F6 compares the directory just typed.
  if (changed || key == ScanCode::Enter) {
    directory = EditedDirectory(directory, text);
    ShowDirectory(console.screen, directory);
    ScanDirectory(console, world, directory, list);
  }
  return key;
}

ScanCode EditName(Console& console, std::string& name, const FieldColours& colours) {
  static constexpr CharSet kNameChars = FileNameChars();
  static constexpr KeySet kExits{ScanCode::Esc, ScanCode::Tab, ScanCode::Enter, ScanCode::F1,
                                 ScanCode::F6,  ScanCode::Up,  ScanCode::Down,  ScanCode::ShiftTab};
  ScanCode key = ScanCode::None;
  bool changed = false;
  TextField(console, kNameRow, kNameColumn, name, kNameWidth, kNameChars, kExits, key, changed,
            colours.normal, colours.edit);
  // Enter on an empty name goes on into the list to pick one.
  if (name.empty() && key == ScanCode::Enter) key = ScanCode::Down;
  return key;
}

// F6: the fleet summary of the directory, over the file screen. True when a
// vehicle was chosen there, whose name is then in name.
bool CompareVehicles(Console& console, const World& world, const std::string& directory,
                     const FleetChoice* fleet, std::string& name) {
  // Saving names one file; there is nothing to compare.
  if (!fleet) {
    Beep(console);
    return false;
  }
  if (!world.directories.DirectoryCanBeListed(directory)) {
    MessageBox(console, "The file directory you specified does not exist.",
               "Please correct the drive/path entry.", MessageMode::Acknowledge, console.scheme.attrMessage);
    return false;
  }
  ScreenImage fileScreen;
  SaveRect(console.screen, 1, 1, Screen::kRows, Screen::kColumns, fileScreen);
  const std::optional<std::string> chosen =
      ShowFleetPage(console, world, directory, fleet->currentMonth, fleet->print);
  // Comes before the test of chosen, since the file screen has to return after Esc on the fleet
  // page too.
  DrawImage(console.screen, 1, 1, fileScreen);
  if (!chosen) return false;
  name = *chosen;
  return true;
}

}  // namespace

std::string ExpandedDirectory(const std::string& typed) {
  // A path that cannot be made absolute stays as typed; the scan then shows
  // that the directory does not exist.
  return WithTrailingSlash(ExpandPath(typed).value_or(typed));
}

void SelectFile(Console& console, const World& world, std::string& directory, std::string& name,
                ScanCode& key, std::string_view prompt, const FleetChoice* fleet) {
  std::string chosenDirectory = directory;
  std::string chosenName = name;
  key = ScanCode::None;

  Screen& screen = console.screen;
  ScreenImage image;
  DecodeScreen(ScreenId::FileSelection, console.colourMode, image);
  DrawImage(screen, 1, 1, image);
  WriteCentred(screen, kPromptRow, 1, Screen::kColumns, KEEP_ATTR, prompt);

  PaletteEntries palette{};
  int paletteCount = 0;
  ReadPalette(kFileScreenPaletteOffset, console.colourMode, palette, paletteCount);
  const FieldColours fieldColours{palette[1], console.colourMode ? kFieldEditColour : kFieldEditMono};
  FileList list(console, palette[2], console.colourMode ? kHighlightColour : kHighlightMono);

  // Must come before the slash is added, or an empty directory would turn into the root instead of
  // the current directory.
  if (chosenDirectory.empty()) chosenDirectory = ExpandedDirectory(".");
  chosenDirectory = WithTrailingSlash(chosenDirectory);
  ShowDirectory(screen, chosenDirectory);
  ScanDirectory(console, world, chosenDirectory, list);

  int field = kNameField;
  bool done = false;
  while (!done) {
    switch (field) {
      case kPathField: key = EditDirectory(console, world, chosenDirectory, list, fieldColours); break;
      case kNameField: key = EditName(console, chosenName, fieldColours); break;
      default:
        // An empty list lets the key that led here carry on to the next field.
        if (list.Count() > 0) key = list.Run(chosenName);
        break;
    }
    switch (key) {
      case ScanCode::Up:
      // Going back stops at the path field, while going forward wraps from the list to the path.
      case ScanCode::ShiftTab: field = field > kPathField ? field - 1 : kPathField; break;
      case ScanCode::Tab:
      // With an empty list, Down from the name sets field to 3, the list is skipped with key still
      // Down, and the next step sets field to 1.
      case ScanCode::Down: field = field == kListField ? kPathField : field + 1; break;
      case ScanCode::Enter:
        if (field == kPathField) {
          // Enter on the path only confirms the directory, which has been scanned by now; the name
          // is still to be chosen.
          field = kNameField;
        } else if (world.directories.DirectoryCanBeListed(chosenDirectory)) {
          done = true;
        } else {
          MessageBox(console, "You must specify a valid file directory",
                     "before you can create or save a file.", MessageMode::Acknowledge,
                     console.scheme.attrMessage);
          field = kPathField;
        }
        break;
      case ScanCode::Esc: done = true; break;
      // The field stays the same, so the loop goes back to where help was called.
      case ScanCode::F1: ShowHelpPage(console, 0, 0, 1, ScreenId::HelpFileSelection); break;
      case ScanCode::F6:
        if (CompareVehicles(console, world, chosenDirectory, fleet, chosenName)) {
          // The choice counts as Enter: with key left at F6, the copies below would not be handed
          // to the caller.
          key = ScanCode::Enter;
          done = true;
        }
        break;
      default: break;
    }
  }
  if (key == ScanCode::Enter) {
    directory = chosenDirectory;
    name = chosenName;
  }
}

}  // namespace vantrell
