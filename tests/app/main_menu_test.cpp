#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "support/app_harness.h"
#include "support/scratch_directory.h"
#include "support/screen_text.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowContains;
using test_support::RowText;

class MainMenuTest : public test_support::AppTest {
 protected:
  void Start(const std::vector<std::string>& parameters = {"nt"}, bool colours = true) {
    StartUp(app, parameters, colours);
  }
  // The frame shown when the n-th key (0-based) was asked for.
  const Screen& FrameAtKey(std::size_t n) const { return terminal.frames.at(n); }
  const Screen& LastFrame() const { return terminal.frames.back(); }
};

TEST_F(MainMenuTest, TitleScreenOnlyWhenStandAlone) {
  Start({});
  terminal.Press('x', ScanCodeOf(45));  // any key leaves the title screen
  terminal.Type("R\r");
  RunApplication(app);
  ScreenImage title;
  DecodeScreen(ScreenId::Title, true, title);
  EXPECT_EQ(FrameAtKey(0).At(25, 1), title.At(25, 1));
  EXPECT_EQ(FrameAtKey(0).cursorRow, 25);
  EXPECT_EQ(FrameAtKey(0).cursorColumn, 79);
  EXPECT_EQ(RowText(FrameAtKey(1), 17, 37, 39), "DOS");
}

TEST_F(MainMenuTest, MenuShellGetsNoTitleAndItsName) {
  Start({"NT"});
  terminal.Type("R\r");
  RunApplication(app);
  EXPECT_EQ(RowText(FrameAtKey(0), 17, 37, 44), "Pellowin");
}

TEST_F(MainMenuTest, LeavingClearsTheScreen) {
  Start();
  terminal.Type("R\r");
  RunApplication(app);
  const Screen& last = LastFrame();
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kColumns; ++c) ASSERT_EQ(last.At(r, c), (Cell{' ', 0x07})) << r << "," << c;
  EXPECT_EQ(last.cursorRow, 1);
  EXPECT_EQ(last.cursorColumn, 1);
}

TEST_F(MainMenuTest, ItemsNeedingAFileAreRefused) {
  for (const char* hot : {"E", "V", "P", "S"}) {
    SCOPED_TRACE(hot);
    terminal.frames.clear();
    Start();
    terminal.Type(hot);
    terminal.Type("\r");
    terminal.Type(" ");  // acknowledges the message
    terminal.Type("R\r");
    const int bellsBefore = terminal.bells;
    RunApplication(app);
    const Screen& box = FrameAtKey(2);
    EXPECT_TRUE(RowContains(box, 12, "Please load an existing file or"));
    EXPECT_TRUE(RowContains(box, 13, "create a new file before continuing."));
    EXPECT_EQ(terminal.bells, bellsBefore + 1);
  }
}

TEST_F(MainMenuTest, AltCRedrawsInTheOtherPalette) {
  Start({"nt", "C"});
  terminal.PressScan(ScanCode::AltC);
  terminal.Type("R\r");
  RunApplication(app);
  // A cell of the menu body away from the highlight bar.
  ScreenImage colour;
  ScreenImage mono;
  DecodeScreen(ScreenId::MainMenu, true, colour);
  DecodeScreen(ScreenId::MainMenu, false, mono);
  EXPECT_EQ(FrameAtKey(0).At(2, 1).attr, colour.At(2, 1).attr);
  EXPECT_EQ(FrameAtKey(1).At(2, 1).attr, mono.At(2, 1).attr);
  EXPECT_FALSE(app.console.colourMode);
  EXPECT_EQ(app.console.scheme.attrMenuBar, 0x0F);
}

TEST_F(MainMenuTest, AltSTogglesSoundButLetterSOnlyMoves) {
  Start();
  terminal.PressScan(ScanCode::AltS);
  terminal.Type("s");
  terminal.Type("R\r");
  RunApplication(app);
  EXPECT_FALSE(app.console.soundOn);
}

struct RightCase {
  const char* hotKey;
  int row;     // of the item
  bool opens;  // acts as Enter: here, without a file, the message about it
};

// Right opens a submenu, so it acts only on the two items that have one;
// on the others it neither runs the item nor moves the bar.
TEST_F(MainMenuTest, RightOnlyOpensSubmenuItems) {
  const RightCase cases[] = {
      {"L", 9, false}, {"E", 11, true}, {"V", 12, false}, {"P", 13, true}, {"S", 15, false}, {"R", 17, false},
  };
  for (const RightCase& c : cases) {
    SCOPED_TRACE(c.hotKey);
    terminal.frames.clear();
    Start();
    terminal.Type(c.hotKey);
    terminal.PressScan(ScanCode::Right);
    if (c.opens) terminal.Type(" ");  // acknowledges the message
    terminal.Type("R\r");
    RunApplication(app);
    const Screen& afterRight = FrameAtKey(2);
    EXPECT_EQ(RowContains(afterRight, 12, "Please load an existing file or"), c.opens);
    if (!c.opens) {
      EXPECT_EQ(afterRight.At(c.row, 30).attr, app.console.scheme.attrMenuBar) << "the bar stays";
    }
  }
}

struct LeavingCase {
  const char* name;
  bool fileLoaded;
  bool fileModified;
  std::string answers;  // typed to the question, if it comes
  int questions;
};

// Only unsaved changes to a loaded file stop the way out; Esc, like N, stays.
TEST_F(MainMenuTest, LeavingAsksOnlyAboutUnsavedChanges) {
  const LeavingCase cases[] = {
      {"no file", false, false, "", 0},
      {"a loaded file without changes", true, false, "", 0},
      {"changes without a loaded file", false, true, "", 0},
      {"unsaved changes, Y", true, true, "Y", 1},
      {"unsaved changes, Esc then y", true, true, "\x1bR\ry", 2},
  };
  for (const LeavingCase& c : cases) {
    SCOPED_TRACE(c.name);
    terminal.frames.clear();
    terminal.keys.clear();
    Start();
    app.vehicle.fileLoaded = c.fileLoaded;
    app.vehicle.fileModified = c.fileModified;
    app.vehicle.fileName = "CAR";
    terminal.Type("R\r" + c.answers);
    const int bellsBefore = terminal.bells;
    RunApplication(app);
    int questions = 0;
    for (const Screen& frame : terminal.frames) {
      if (RowContains(frame, 13, "Are you sure you wish to exit and abandon these changes?")) ++questions;
    }
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(terminal.bells - bellsBefore, c.questions) << "a beep before each question";
    EXPECT_TRUE(terminal.keys.empty());
  }
}

struct LeavingKeyCase {
  const char* name;
  std::vector<std::string> parameters;  // {} shows the title screen
  bool fileModified;                    // of a loaded file
  std::vector<Key> keys;                // up to the end of the run
  int leaveQuestions;                   // "Leave Vantrell?"
  int unsavedQuestions;
  bool menuShown;
};

// The keys a user tries to leave by. F10 and Ctrl-C always ask, so that an
// F10 pressed twice on the way out of an editor cannot end the program
// unasked; Esc is no way out at all; the title screen lets Ctrl-C stop.
TEST_F(MainMenuTest, LeavingKeysAskFirst) {
  const Key f10{0, ScanCode::F10};
  const Key esc{27, ScanCode::Esc};
  const Key y{'y', ScanCodeOf(21)};
  const Key n{'n', ScanCodeOf(49)};
  const Key r{'R', ScanCodeOf(19)};
  const Key enter{13, ScanCode::Enter};
  const Key x{'x', ScanCodeOf(45)};
  const std::vector<std::string> shell{"nt"};
  // clang-format off
  const LeavingKeyCase cases[] = {
      {"F10, Y",                              shell, false, {f10, y},                1, 0, true},
      {"Ctrl-C, Y",                           shell, false, {kCtrlCKey, y},             1, 0, true},
      {"F10 twice, N, then the last line",    shell, false, {f10, f10, n, r, enter}, 1, 0, true},
      {"Ctrl-C, Esc, Enter on the last line", shell, false, {kCtrlCKey, esc, enter},    1, 0, true},
      {"Esc stays",                           shell, false, {esc, r, enter},         0, 0, true},
      {"F10 with unsaved changes, Y",         shell, true,  {f10, y},                0, 1, true},
      {"Ctrl-C with unsaved changes, N, F10", shell, true,  {kCtrlCKey, n, f10, y},     0, 2, true},
      {"title screen, Ctrl-C",                {},    false, {kCtrlCKey},                0, 0, false},
      {"title screen, Ctrl-C, unsaved",       {},    true,  {kCtrlCKey},                0, 0, false},
      {"title screen, another key, F10",      {},    false, {x, f10, y},             1, 0, true},
  };
  // clang-format on
  for (const LeavingKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    terminal.frames.clear();
    terminal.keyFrames.clear();
    terminal.keys.clear();
    Start(c.parameters);
    app.vehicle.fileLoaded = c.fileModified;
    app.vehicle.fileModified = c.fileModified;
    app.vehicle.fileName = "CAR";
    for (const Key& key : c.keys) terminal.Press(key);
    RunApplication(app);
    EXPECT_TRUE(terminal.keys.empty()) << "the program ended on the last key";
    // A question counts once however many keys it takes to answer it.
    int leaveQuestions = 0;
    int unsavedQuestions = 0;
    bool menuShown = false;
    bool leaveShown = false;
    bool unsavedShown = false;
    for (const Screen& frame : terminal.keyFrames) {
      const bool leave = test_support::ScreenContains(frame, "Leave Vantrell?");
      const bool unsaved = RowContains(frame, 13, "Are you sure you wish to exit and abandon these changes?");
      if (leave) {
        EXPECT_EQ(frame.At(17, 30).attr, app.console.scheme.attrMenuBar) << "the bar is on the last line";
      }
      leaveQuestions += leave && !leaveShown ? 1 : 0;
      unsavedQuestions += unsaved && !unsavedShown ? 1 : 0;
      leaveShown = leave;
      unsavedShown = unsaved;
      if (RowContains(frame, 9, "Load or Create a file")) menuShown = true;
    }
    EXPECT_EQ(leaveQuestions, c.leaveQuestions);
    EXPECT_EQ(unsavedQuestions, c.unsavedQuestions);
    EXPECT_EQ(menuShown, c.menuShown);
  }
}

struct MenuHelpCase {
  std::vector<std::string> parameters;
  const char* lastLine;
};

TEST_F(MainMenuTest, TheMenuHelpNamesTheLastLineAsShown) {
  const MenuHelpCase cases[] = {{{"nt"}, "Return to Pellowin"}, {{}, "Return to DOS"}};
  for (const MenuHelpCase& c : cases) {
    SCOPED_TRACE(c.lastLine);
    terminal.keyFrames.clear();
    Start(c.parameters);
    if (app.standAlone) terminal.Type("x");  // leaves the title screen
    terminal.PressScan(ScanCode::F1);
    terminal.PressScan(ScanCode::Esc);
    terminal.Type("R\r");
    RunApplication(app);
    const Screen& help = terminal.keyFrames.at(app.standAlone ? 2 : 1);
    EXPECT_TRUE(test_support::ScreenContains(help, c.lastLine));
    EXPECT_TRUE(test_support::ScreenContains(help, "F10 and Ctrl-C in the main menu go to"));
  }
}

// A save that worked says so in the status row, with the file's name, until
// the next key puts the current-file line back.
TEST_F(MainMenuTest, ASaveSaysSoUntilTheNextKey) {
  test_support::ScratchDirectory scratch;
  Start();
  VehicleData& vehicle = app.vehicle;
  InitNewVehicle(vehicle);
  vehicle.months[100].expense[0] = 4200;
  RecomputeAll(vehicle);
  vehicle.dataDirectory = scratch.DataDirectory();
  vehicle.fileName = "CAR";
  vehicle.fileLoaded = true;
  vehicle.fileModified = true;
  terminal.Type("S\r");  // "Save this file"
  terminal.Type("\r");   // the name as it stands
  terminal.PressScan(ScanCode::Down);
  terminal.Type("R\r");
  RunApplication(app);
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "CAR.VTL"));
  const std::size_t afterSave = 3;  // the key after the save was pressed on this frame
  EXPECT_EQ(RowText(terminal.keyFrames.at(afterSave), 1),
            std::string(28, ' ') + "File CAR.VTL was saved." + std::string(29, ' '));
  EXPECT_TRUE(RowContains(terminal.keyFrames.at(afterSave + 1), 1, "Current file is CAR"));
  EXPECT_EQ(terminal.keyFrames.at(afterSave).At(1, 1).attr,
            terminal.keyFrames.at(afterSave + 1).At(1, 1).attr);
}

TEST_F(MainMenuTest, UnsavedChangesAreAskedAbout) {
  Start();
  app.vehicle.fileLoaded = true;
  app.vehicle.fileModified = true;
  app.vehicle.fileName = "CAR";
  terminal.Type("R\r");
  terminal.Type("n");     // stay
  terminal.Type("R\ry");  // leave after all
  RunApplication(app);
  const Screen& question = FrameAtKey(2);
  EXPECT_TRUE(RowContains(question, 12, "You have not saved your changes to file \"CAR\"."));
  EXPECT_TRUE(RowContains(question, 13, "Are you sure you wish to exit and abandon these changes?"));
  EXPECT_EQ(question.At(2, 1).ch, kDesktopShade);
  // After No the redrawn menu highlights "Save this file".
  const Screen& after = FrameAtKey(3);
  EXPECT_EQ(after.At(15, 30).attr, app.console.scheme.attrMenuBar);
}

TEST_F(MainMenuTest, F1ShowsTheMenuHelp) {
  Start();
  terminal.PressScan(ScanCode::F1);
  terminal.PressScan(ScanCode::Esc);
  terminal.Type("R\r");
  RunApplication(app);
  ScreenImage help;
  DecodeScreen(ScreenId::HelpMenus, true, help);
  // Centred: row 3, column 19.
  EXPECT_EQ(FrameAtKey(1).At(3, 19), help.At(1, 1));
  // Esc puts the menu back exactly.
  EXPECT_EQ(FrameAtKey(2).cells, FrameAtKey(0).cells);
}

}  // namespace
}  // namespace vantrell
