// Every full screen, with the boxes, menus and help pages drawn over it, run
// through the program on terminals of 25 and of 24 lines. On 24 lines a
// screen goes without its spare row, so nothing the program writes may land
// there: a frame's spare row may only hold what the screen's art has there,
// blanks (a cleared screen) or the desktop's shade (a dimmed one).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "support/scratch_directory.h"
#include "support/screen_text.h"
#include "terminal/screen_placement.h"

namespace vantrell {
namespace {

using test_support::Keys;
using test_support::KeyScript;
using test_support::RowText;
using test_support::Scan;
using test_support::Text;

constexpr std::uint8_t kBlank = ' ';
// Accepted on a spare row beside kDesktopShade, so a shaded background in either pattern does not
// count as writing.
constexpr std::uint8_t kLightShade = 176;

KeyScript Enter() { return Text("\r"); }
KeyScript Esc() { return Text("\x1b"); }

// From the main menu: the file screen, the sample vehicle chosen by name.
KeyScript LoadSample() { return Keys({Text("L"), Enter(), Text("SAMPLE"), Enter()}); }
// From the main menu: the edit submenu's topic (1 fuel and mileage ... 5
// expense categories).
KeyScript Topic(int topic) {
  // The submenu opens on the topic used last, so Home comes first to give a fixed starting point;
  // Topic(4) then presses Down three times.
  return Keys({Text("E"), Enter(), Scan(ScanCode::Home), Scan(ScanCode::Down, topic - 1), Enter()});
}
// Leaves from the main menu: with nothing to save, or abandoning the changes.
KeyScript Leave() { return Keys({Text("R"), Enter()}); }
// Fits only where changes are unsaved. Without any, the program ends on Enter and the "y" is left
// over, which Run reports; with changes, Leave alone runs out of keys at the question.
KeyScript Abandon() { return Keys({Leave(), Text("y")}); }

// The keys must end the program with exactly the last one, since Run fails both on keys left over
// and on keys missing. The screens in shows are a minimum; a scenario may pass through others.
struct Scenario {
  const char* name;
  std::vector<std::string> parameters;  // the command line
  KeyScript keys;
  std::set<ScreenId> shows;  // the full screens it must reach
};

// Each scenario starts a new program. Those without "nt" meet the title screen, so their keys
// begin with a blank to leave it. The first has no vehicle loaded, so E and V bring up the message
// about a missing file, and a blank acknowledges it. No scenario uses the menu's save item: one
// that changes something ends with Abandon. LoadSample counts on SAMPLE.VTL being in the data
// directory, where the test copies it.
std::vector<Scenario> Scenarios() {
  return {
      {"title, main menu, its help and boxes, in colour and mono",
       {},
       Keys({Text(" "), Scan(ScanCode::F1), Esc(), Text("E"), Enter(), Text(" "), Text("V"), Enter(),
             Text(" "), Scan(ScanCode::AltC), Scan(ScanCode::F1), Esc(), Scan(ScanCode::AltC), Leave()}),
       {ScreenId::Title, ScreenId::MainMenu}},
      {"file selection with its help, a new file and its description",
       {"nt"},
       Keys({Text("L"), Enter(), Scan(ScanCode::F1), Esc(), Text("NEWCAR"), Enter(), Text("y"),
             Text("Blue estate"), Enter(), Text(" "), Abandon()}),
       {ScreenId::FileSelection, ScreenId::Description, ScreenId::MainMenu}},
      {"the sample listed and loaded, the description again",
       {"nt"},
       Keys({Text("L"), Enter(), Scan(ScanCode::Tab), Scan(ScanCode::Tab), Scan(ScanCode::End), Esc(),
             LoadSample(), Topic(4), Scan(ScanCode::CtrlEnd), Text("Red van"), Enter(), Esc(), Abandon()}),
       {ScreenId::FileSelection, ScreenId::Description}},
      {"print menu, its help and a report printed",
       {"nt"},
       Keys({LoadSample(), Text("P"), Enter(), Scan(ScanCode::F1), Esc(), Enter(), Enter(), Esc(), Esc(),
             Leave()}),
       {ScreenId::MainMenu}},
      {"expense grid: help pages, fill boxes and their help, clearing a month",
       {"nt"},
       Keys({LoadSample(),
             Topic(2),
             Scan(ScanCode::F1),
             Scan(ScanCode::PgDn),
             Esc(),
             Scan(ScanCode::F3),
             Enter(),
             Scan(ScanCode::F1),
             Esc(),
             Esc(),
             Scan(ScanCode::F3),
             Enter(),
             Scan(ScanCode::Tab),
             Esc(),
             Scan(ScanCode::F8),
             Text("n"),
             Scan(ScanCode::End),
             Scan(ScanCode::PgDn),
             Text("12.5"),
             Scan(ScanCode::Down),
             Scan(ScanCode::Tab),
             Scan(ScanCode::F10),
             Abandon()}),
       {ScreenId::ExpenseGrid}},
      {"fuel grid: the five help pages, a fill, F2 where it cannot work",
       {"nt"},
       Keys({LoadSample(),
             Topic(1),
             Scan(ScanCode::F1),
             Scan(ScanCode::PgDn, 4),
             Scan(ScanCode::PgUp, 4),
             Esc(),
             Scan(ScanCode::F3),
             Enter(),
             Scan(ScanCode::F1),
             Esc(),
             Esc(),
             Scan(ScanCode::End),
             Scan(ScanCode::F2),
             Text(" "),
             Scan(ScanCode::F8),
             Text("n"),
             Scan(ScanCode::F4),
             Scan(ScanCode::F4),
             Scan(ScanCode::F10),
             Leave()}),
       {ScreenId::FuelGrid, ScreenId::ExpenseGrid}},
      {"both grids' help in mono",
       {"nt"},
       Keys({LoadSample(), Scan(ScanCode::AltC), Topic(1), Scan(ScanCode::F1), Scan(ScanCode::PgDn, 4), Esc(),
             Scan(ScanCode::F4), Scan(ScanCode::F1), Scan(ScanCode::PgDn), Esc(), Scan(ScanCode::F10),
             Leave()}),
       {ScreenId::FuelGrid, ScreenId::ExpenseGrid}},
      {"background information with its notes, then the depreciation page",
       {"nt"},
       Keys({LoadSample(), Topic(3), Scan(ScanCode::Tab), Scan(ScanCode::Tab), Scan(ScanCode::Tab),
             Scan(ScanCode::Tab), Scan(ScanCode::Tab), Scan(ScanCode::F6), Scan(ScanCode::F1),
             Scan(ScanCode::PgDn), Esc(), Scan(ScanCode::F10), Leave()}),
       {ScreenId::BackgroundInfo, ScreenId::Depreciation}},
      {"background information: the units stepped, their notes and the question on leaving them",
       {"nt"},
       Keys({LoadSample(), Topic(3), Scan(ScanCode::ShiftTab), Scan(ScanCode::Right),
             Scan(ScanCode::ShiftTab, 2), Scan(ScanCode::Right), Scan(ScanCode::ShiftTab),
             Scan(ScanCode::Right), Scan(ScanCode::ShiftTab), Text("k"), Scan(ScanCode::F10), Abandon()}),
       {ScreenId::BackgroundInfo}},
      {"category editor: the last name carried up and put down",
       {"nt"},
       Keys({LoadSample(), Topic(5), Scan(ScanCode::Down, 19), Enter(), Scan(ScanCode::Up),
             Scan(ScanCode::Down), Scan(ScanCode::Up), Enter(), Esc(), Esc(), Abandon()}),
       {ScreenId::CategoryEditor}},
      {"summaries: every page, their help, the range box, a print of each",
       {"nt"},
       Keys({LoadSample(),
             Text("V"),
             Enter(),
             Scan(ScanCode::F1),
             Esc(),
             Scan(ScanCode::F4),
             Enter(),
             Scan(ScanCode::F5),
             Text("p"),
             Scan(ScanCode::PgUp),
             Scan(ScanCode::F1),
             Esc(),
             Scan(ScanCode::Down, 12),
             Scan(ScanCode::End),
             Scan(ScanCode::Home),
             Scan(ScanCode::F5),
             Text("p"),
             Scan(ScanCode::PgUp),
             Scan(ScanCode::F1),
             Scan(ScanCode::PgDn),
             Esc(),
             Scan(ScanCode::F4),
             Esc(),
             Scan(ScanCode::F5),
             Text("p"),
             Scan(ScanCode::PgUp),
             Scan(ScanCode::F1),
             Scan(ScanCode::PgDn, 2),
             Esc(),
             Scan(ScanCode::Down, 3),
             Scan(ScanCode::Up),
             Scan(ScanCode::F4),
             Esc(),
             Scan(ScanCode::F10),
             Leave()}),
       {ScreenId::FuelSummary, ScreenId::ExpenseSummary, ScreenId::Depreciation, ScreenId::BusinessUse}},
      {"charts page: its help, the measures, scrolling, the range box, printing",
       {},
       Keys({Text(" "), LoadSample(), Text("V"), Enter(), Scan(ScanCode::PgDn), Scan(ScanCode::F1),
             Scan(ScanCode::PgDn), Esc(), Scan(ScanCode::Tab, 3), Scan(ScanCode::ShiftTab),
             Scan(ScanCode::Right), Scan(ScanCode::Left), Scan(ScanCode::F4), Esc(), Scan(ScanCode::F5),
             Text("p"), Scan(ScanCode::F10), Leave()}),
       {ScreenId::Charts}},
      {"fleet summary over the file screen: its help, the range box, the list",
       {"nt"},
       Keys({Text("L"), Enter(), Scan(ScanCode::F6), Scan(ScanCode::F1), Esc(), Scan(ScanCode::F4), Enter(),
             Scan(ScanCode::Down), Scan(ScanCode::End), Scan(ScanCode::F4), Esc(), Esc(), Esc(), Leave()}),
       {ScreenId::FileSelection, ScreenId::FleetSummary}},
  };
}

// The full screens of the library: every screen with a spare row.
std::set<int> FullScreens() {
  std::set<int> screens;
  // Screen numbers start at 1, and SpareRow gives 0 for a screen without a spare row. Asking the
  // library instead of keeping a list here means a new full screen enters the final coverage check
  // by itself.
  for (int n = 1; n <= kScreenCount; ++n)
    if (SpareRow(n) != 0) screens.insert(n);
  return screens;
}

// What a frame writes into its full screen's spare row that the art does
// not have there, as "column: character" pairs; empty when nothing.
std::string WrittenOnSpareRow(const Screen& frame, const std::map<int, ScreenImage>& arts) {
  // The frame must have a full screen that arts holds, as arts.at throws otherwise; the caller
  // skips frames whose fullScreen is 0.
  const int row = SpareRow(frame.fullScreen);
  const ScreenImage& art = arts.at(frame.fullScreen);
  std::string written;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    // Only the character is looked at, so the art decoded in colour also serves for mono frames,
    // and a highlight bar that changes nothing but attributes is not reported.
    const std::uint8_t ch = frame.At(row, column).ch;
    if (ch == art.At(row, column).ch || ch == kBlank || ch == kLightShade || ch == kDesktopShade) continue;
    // The letters AB written at columns 12 and 13 come out as " 12:A 13:B".
    written += " " + std::to_string(column) + ":" + RowText(frame, row, column, column);
  }
  return written;
}

std::string ScreenText(const Screen& screen) {
  std::string text;
  // Goes over all rows of the Screen, so the spare row is in the text even when the terminal had
  // 24 lines.
  for (int row = 1; row <= Screen::kRows; ++row) text += RowText(screen, row) + "\n";
  return text;
}

// Which key was pressed on which screen, for finding where a scenario's keys
// went astray: the key's character and scan code, the screen's key line.
std::string KeyTrail(const KeyScript& keys, const std::vector<Screen>& keyFrames) {
  std::string trail;
  // Pairs the n-th key with the frame on show when it was asked for. The lists can differ in
  // length when a run stops early, so the shorter one sets the end.
  for (std::size_t n = 0; n < keyFrames.size() && n < keys.size(); ++n) {
    trail += std::to_string(n) + " (" + std::to_string(keys[n].ch) + "," +
             std::to_string(RawCode(keys[n].scan)) + ") on " + RowText(keyFrames[n], Screen::kRows) + "\n";
  }
  return trail;
}

// Run plays one scenario at one height, checks how each frame reaches the terminal's lines, and
// returns the frames so that the test can compare the two heights.
class ShortTerminalLayout : public ::testing::Test {
 protected:
  // The frames the program presented for the scenario on a terminal of lines.
  std::vector<Screen> Run(const Scenario& scenario, int lines) {
    // A new harness per run keeps program state from passing between scenarios or heights; only
    // the scratch directory is shared.
    test_support::AppHarness harness;
    harness.terminal.lines = lines;
    StartUp(harness.app, scenario.parameters, true);
    // Set after StartUp, so nothing it does to the app can replace these two paths.
    harness.app.vehicle.dataDirectory = scratch.DataDirectory();
    harness.app.printerFile = scratch.File("printer.txt");
    for (const Key& key : scenario.keys) harness.terminal.Press(key);
    bool ranOut = false;
    // The scripted terminal throws when a key is wanted and none is left. Catching it here lets
    // the failure below show the key trail instead of ending the test with a bare exception.
    try {
      RunApplication(harness.app);
    } catch (const ScriptExhausted&) {
      ranOut = true;
    }
    if (ranOut || !harness.terminal.keys.empty()) {
      // The trail is built from scenario.keys because the terminal's own queue has been used up by
      // the run.
      ADD_FAILURE() << (ranOut ? "the keys ran out" : "the program left before its last keys")
                    << "; each key's screen:\n"
                    << KeyTrail(scenario.keys, harness.terminal.keyFrames) << "the last screen:\n"
                    << ScreenText(harness.terminal.frames.back());
      // An empty result stops the caller at its size comparison if the other height worked. If
      // both failed, the sizes agree at 0, no frame is examined, and the check for the screens in
      // shows fails as well.
      return {};
    }
    for (const Screen& frame : harness.terminal.frames) {
      const std::vector<std::string> shown = harness.terminal.ShownLines(frame);
      EXPECT_EQ(shown.size(), static_cast<std::size_t>(lines)) << scenario.name;
      // EXPECT_EQ only records the failure and goes on, so the loop has to be left here: back()
      // and the indexing below rely on the right number of lines.
      if (shown.size() != static_cast<std::size_t>(lines)) break;
      EXPECT_EQ(shown.back(), RowText(frame, Screen::kRows)) << scenario.name << ": the key line is the last";
      // 0 means no row is left out, as rows are counted from 1. With 25 lines every row is shown,
      // whatever the screen's spare row is.
      const int leftOut = lines < Screen::kRows ? SpareRow(frame.fullScreen) : 0;
      // line moves on only for rows that are shown. If row 3 were left out, row 2 would be
      // compared with shown[1] and row 4 with shown[2].
      for (int row = 1, line = 0; row <= Screen::kRows; ++row) {
        if (row == leftOut) continue;
        EXPECT_EQ(shown[static_cast<std::size_t>(line++)], RowText(frame, row))
            << scenario.name << ", row " << row;
      }
    }
    return harness.terminal.frames;
  }

  // Shared by all runs of the test: the vehicle files copied in once serve each scenario at both
  // heights, and every run names the same printer.txt.
  test_support::ScratchDirectory scratch;
};

TEST_F(ShortTerminalLayout, NothingTheProgramWritesLandsOnASpareRow) {
  // The paths are joined as adjacent literals, so both macros must expand to string literals. The
  // program is given copies, which keeps the example and the fixture out of its reach.
  std::filesystem::copy_file(VANTRELL_EXAMPLES "/SAMPLE.VTL", scratch.path() / "SAMPLE.VTL");
  // A second vehicle beside the sample gives the file list and the fleet summary more than one
  // entry.
  std::filesystem::copy_file(VANTRELL_FIXTURES "/vehicle/three_months.vtl", scratch.path() / "CAR.VTL");
  std::map<int, ScreenImage> arts;
  // arts[n] creates the entry that DecodeScreen then fills, so every screen WrittenOnSpareRow can
  // be asked about is present beforehand.
  for (const int n : FullScreens()) DecodeScreen(static_cast<ScreenId>(n), true, arts[n]);

  // Gathers the screens of all scenarios for the last check, while reached below starts empty for
  // each scenario.
  std::set<int> seen;
  for (const Scenario& scenario : Scenarios()) {
    SCOPED_TRACE(scenario.name);
    // The run at full height is the reference. The same keys must give the same frames on the
    // short terminal, since a row is left out only when a frame is shown and not when it is drawn.
    const std::vector<Screen> full = Run(scenario, Screen::kRows);
    const std::vector<Screen> short_ = Run(scenario, ScreenPlacement::kFewestLines);
    // An assertion rather than an expectation, because full[n] is read below for every index of
    // short_.
    ASSERT_EQ(full.size(), short_.size()) << "the program runs alike at both heights";
    std::set<int> reached;
    for (std::size_t n = 0; n < short_.size(); ++n) {
      const Screen& frame = short_[n];
      // The charts page alone draws its plot over the rows the terminal has,
      // so its frames are one plot row shorter on 24 lines.
      if (frame.fullScreen != static_cast<int>(ScreenId::Charts)) {
        // Comparing inside EXPECT_TRUE makes a failure print the frame's number and not the cells
        // of two whole screens.
        EXPECT_TRUE(frame.cells == full[n].cells) << "frame " << n << " differs between the heights";
      }
      // Such a frame has no art to be held against, and the lookup in arts would throw.
      if (frame.fullScreen == 0) continue;  // before the first screen is drawn
      reached.insert(frame.fullScreen);
      // Taken from the frame itself, where the spare row still exists; on the 24-line terminal any
      // text there would simply not be seen.
      const std::string written = WrittenOnSpareRow(frame, arts);
      EXPECT_EQ(written, "") << "frame " << n << " over screen " << frame.fullScreen
                             << " writes on its spare row " << SpareRow(frame.fullScreen) << ": "
                             << RowText(frame, SpareRow(frame.fullScreen));
    }
    // Checked per scenario, since keys that strayed to other screens could still end the program
    // neatly and pass the layout checks without showing what the scenario is for.
    for (const ScreenId screen : scenario.shows)
      EXPECT_TRUE(reached.count(static_cast<int>(screen)))
          << "never reached screen " << static_cast<int>(screen);
    seen.insert(reached.begin(), reached.end());
  }
  // A full screen added to the library needs a scenario here.
  for (const int n : FullScreens()) EXPECT_TRUE(seen.count(n)) << "no scenario shows full screen " << n;
}

}  // namespace
}  // namespace vantrell
