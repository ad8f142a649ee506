// Scenarios of the file selection screen over real temporary directories.
#include "files/file_selection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/file_screen_harness.h"
#include "files/path_display.h"
#include "files/vehicle_file_harness.h"
#include "screen/screen_library.h"
#include "support/screen_text.h"
#include "system/cp437.h"

namespace vantrell {
namespace {

using test_support::PressEnter;
using test_support::PressEsc;
using test_support::PressTimes;
using test_support::RowText;
using test_support::ScratchDirectory;
using test_support::ScriptedConsole;
using test_support::WriteVehicleHeader;

// Queues key presses on a scripted console, runs SelectFile over vehicle files written to a
// scratch directory, and checks both the captured screens and the values handed back. The keys
// have to be queued before the run, since SelectFile reads them while it is running and the checks
// start once it has returned. Key frame n is the screen as it stood when key n was read, so frame
// 0 precedes any key and the effect of key n shows in frame n + 1. Rows 10 to 21 hold the list,
// with the name field in row 7 and the path field in row 5. Table-driven tests build a new console
// for each case, so that key numbers start again at 0.
constexpr std::string_view kNoMarker = "──────────";
constexpr std::string_view kAboveMarker = "┤↑ MORE ↑├";
constexpr std::string_view kBelowMarker = "┤↓ MORE ↓├";
// The bar's attribute in the colour scheme. In mono the bar is 0x70, so Highlighted and
// HighlightRow find nothing on a mono screen.
constexpr std::uint8_t kHighlight = 0x0E;

// Strips blanks at the end only, so text shifted to the right still fails a comparison. A row of
// nothing but blanks becomes the empty string, which the tests use to tell that a list row is
// unused.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Columns 3 to 10 are the eight columns of a file name; column 2 belongs to the bar but not to the
// name.
std::string NameInRow(const Screen& screen, int row) { return Trimmed(RowText(screen, row, 3, 10)); }

// CAR01, CAR02, ...: two digits at least, as the sorted list shows them.
std::string NumberedName(int n) {
  // 7 gives CAR07 and 12 gives CAR12. The padding keeps sorted order equal to numeric order up to
  // 99; CAR100 would sort before CAR11, so larger counts would upset the expected rows.
  const std::string digits = std::to_string(n);
  return "CAR" + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

// 26 names with one initial each and four more for A to D, 30 in all:
// sorted they run ACAR AVAN BCAR BVAN CCAR CVAN DCAR DVAN ECAR ... ZCAR.
std::vector<std::string> LetterNames() {
  // The result is not sorted: the four VAN names follow ZCAR. A caller that takes the first few
  // names in list order has to sort them first.
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string(1, c) + "CAR");
  for (char c = 'A'; c <= 'D'; ++c) names.push_back(std::string(1, c) + "VAN");
  return names;
}

// Holds one scratch directory, one console and the three values SelectFile may change. A test adds
// files, queues keys, calls Run and then reads directory, name, key and the frames.
class FileSelectionTest : public ::testing::Test {
 protected:
  // Each description repeats its file's name, so a description shown in the wrong row can be told
  // from the right one.
  void AddFiles(const std::vector<std::string>& names) {
    for (const std::string& file : names)
      WriteVehicleHeader(scratch.path() / (file + ".VTL"), "about " + file);
  }
  void AddNumberedFiles(int count) {
    for (int n = 1; n <= count; ++n) AddFiles({NumberedName(n)});
  }
  // Passes directory, name and key for SelectFile to change, so after the run they hold what a
  // caller would get back. The script must end in a key that closes the screen.
  void Run() { SelectFile(console, run.world, directory, name, key, "Please pick a file:"); }
  // at() throws when the run read fewer keys than the test expects, which fails the test instead
  // of reading past the end.
  const Screen& Frame(std::size_t n) const { return run.terminal.keyFrames.at(n); }
  // Shows the state after every key but the last, because the frame is taken as the last key is
  // read. It needs a run that read at least one key.
  const Screen& LastFrame() const { return run.terminal.keyFrames.back(); }
  // Samples the bar at its left edge, between name and description, and before the time stamp, so
  // a bar drawn over only part of the row does not count.
  bool Highlighted(const Screen& screen, int row) const {
    return screen.At(row, 2).attr == kHighlight && screen.At(row, 13).attr == kHighlight &&
           screen.At(row, 56).attr == kHighlight;
  }
  // Returns 0 when no list row is highlighted, which is how a test tells that the focus is outside
  // the list. A second highlighted row is reported as a failure, and the lower of the two is then
  // returned.
  int HighlightRow(const Screen& screen) const {
    int found = 0;
    for (int row = 10; row <= 21; ++row) {
      if (Highlighted(screen, row)) {
        EXPECT_EQ(found, 0) << "two highlighted rows";
        found = row;
      }
    }
    return found;
  }

  // Members are initialised in the order they are declared: scratch has to precede directory,
  // which asks it for its path, and run has to precede the two references into it.
  ScratchDirectory scratch;
  ScriptedConsole run;
  ScriptedTerminal& terminal = run.terminal;
  Console& console = run.console;
  std::string directory = scratch.DataDirectory();
  std::string name;
  ScanCode key = ScanCode::None;
};

TEST_F(FileSelectionTest, PromptDirectoryAndListAreShown) {
  AddNumberedFiles(3);
  PressEsc(terminal);
  Run();
  const Screen& screen = Frame(0);
  const std::string prompt = "Please pick a file:";
  // The prompt has 19 characters, so centring it in 80 columns gives (80 - 19) / 2 + 1 = 31 as its
  // first column and 49 as its last.
  EXPECT_EQ(RowText(screen, 1, (80 - 19) / 2 + 1, (80 - 19) / 2 + 19), prompt);
  EXPECT_EQ(Trimmed(RowText(screen, 5, 16, 75)), directory);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(NameInRow(screen, 9 + n), NumberedName(n));
    EXPECT_EQ(Trimmed(RowText(screen, 9 + n, 14, 54)), "about " + NumberedName(n));
  }
  EXPECT_EQ(NameInRow(screen, 13), "");
  // The markers sit in the frame lines just outside the list, row 9 above it and row 22 below it.
  // Plain line characters mean that nothing is hidden on that side.
  EXPECT_EQ(RowText(screen, 9, 2, 11), kNoMarker);
  EXPECT_EQ(RowText(screen, 22, 2, 11), kNoMarker);
  // The name field has the focus.
  EXPECT_EQ(screen.cursorRow, 7);
}

TEST_F(FileSelectionTest, PleaseWaitBoxShowsTheDirectoryWhileScanning) {
  AddNumberedFiles(1);
  PressEsc(terminal);
  Run();
  // The box is gone before the first key is read, so no key frame contains it; it has to be looked
  // up in frames, whose first entry is drawn during the scan.
  const Screen& scanning = terminal.frames.front();
  EXPECT_TRUE(test_support::RowContains(scanning, 12, "Searching Vantrell datafiles in directory:"));
  EXPECT_TRUE(test_support::RowContains(scanning, 13, "\"" + directory + "\""));
  EXPECT_TRUE(test_support::RowContains(scanning, 15, "Please Wait"));
  EXPECT_FALSE(test_support::ScreenContains(Frame(0), "Searching Vantrell"));
  EXPECT_EQ(NameInRow(Frame(0), 10), "CAR01");
}

TEST_F(FileSelectionTest, MarkersAndScrollingAtTheTwelveRowBoundary) {
  struct Case {
    const char* label;
    int files;
    int downs;  // after the first Down, which enters the list
    std::string_view above;
    std::string_view below;
    std::string firstRow;
    std::string lastRow;
    int highlightRow;
  };
  // The first Down lands on CAR01 in row 10 and eleven more reach CAR12 in row 21. With 13 files
  // the twelfth scrolls the list to CAR02 to CAR13; with 12 files it has nowhere to go. In the
  // last case two of the 13 extra Downs scroll, so the page is CAR03 to CAR14.
  const Case cases[] = {
      {"12 files fit", 12, 0, kNoMarker, kNoMarker, "CAR01", "CAR12", 10},
      {"13 files: more below", 13, 0, kNoMarker, kBelowMarker, "CAR01", "CAR12", 10},
      {"12 files, Down at the end stays", 12, 12, kNoMarker, kNoMarker, "CAR01", "CAR12", 21},
      {"13 files, Down from row 21 scrolls", 13, 12, kAboveMarker, kNoMarker, "CAR02", "CAR13", 21},
      {"20 files, scrolled twice", 20, 13, kAboveMarker, kBelowMarker, "CAR03", "CAR14", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A directory for each case keeps the files of one case out of the list of the next, where
    // they would change the counts.
    ScratchDirectory local;
    for (int n = 1; n <= c.files; ++n) WriteVehicleHeader(local.path() / (NumberedName(n) + ".VTL"));
    ScriptedConsole fresh;
    fresh.terminal.PressScan(ScanCode::Down);
    PressTimes(fresh.terminal, ScanCode::Down, c.downs);
    PressEsc(fresh.terminal);
    std::string dir = local.DataDirectory();
    std::string chosen;
    ScanCode ended = ScanCode::None;
    SelectFile(fresh.console, fresh.world, dir, chosen, ended, "Pick:");
    const Screen& screen = fresh.terminal.keyFrames.back();
    EXPECT_EQ(RowText(screen, 9, 2, 11), c.above);
    EXPECT_EQ(RowText(screen, 22, 2, 11), c.below);
    EXPECT_EQ(NameInRow(screen, 10), c.firstRow);
    EXPECT_EQ(NameInRow(screen, 21), c.lastRow);
    EXPECT_EQ(HighlightRow(screen), c.highlightRow);
    EXPECT_EQ(ended, ScanCode::Esc);
  }
}

TEST_F(FileSelectionTest, UpScrollsBackAndLeavesTheListAtTheTop) {
  AddNumberedFiles(13);
  terminal.PressScan(ScanCode::Down);
  PressTimes(terminal, ScanCode::Down, 12);  // scrolled one line
  PressTimes(terminal, ScanCode::Up, 11);    // highlight back in row 10 on CAR02
  terminal.PressScan(ScanCode::Up);          // scrolls back
  terminal.PressScan(ScanCode::Up);          // leaves the list for the name field
  PressEsc(terminal);
  Run();
  // Keys 0 to 12 are the Downs, 13 to 23 the eleven Ups within the page, and key 24 the Up that
  // scrolls. Its effect shows in the frame of key 25, before that key leaves the list.
  const Screen& scrolledBack = Frame(25);
  EXPECT_EQ(NameInRow(scrolledBack, 10), "CAR01");
  EXPECT_EQ(NameInRow(scrolledBack, 21), "CAR12");
  EXPECT_EQ(RowText(scrolledBack, 9, 2, 11), kNoMarker);
  EXPECT_EQ(RowText(scrolledBack, 22, 2, 11), kBelowMarker);
  EXPECT_EQ(HighlightRow(scrolledBack), 10);
  EXPECT_EQ(LastFrame().cursorRow, 7);  // the name field again
  EXPECT_EQ(HighlightRow(LastFrame()), 0);
}

// Runs the selection screen over a directory of vehicle files with these
// names: Down enters the list, then the keys, then Esc. Returns the screen as
// it was at the last key.
Screen ListAfterKeys(const std::vector<std::string>& names, const std::vector<Key>& keys) {
  ScratchDirectory local;
  for (const std::string& name : names) WriteVehicleHeader(local.path() / (name + ".VTL"));
  ScriptedConsole fresh;
  fresh.terminal.PressScan(ScanCode::Down);
  for (Key k : keys) fresh.terminal.Press(k);
  PressEsc(fresh.terminal);
  std::string dir = local.DataDirectory();
  std::string chosen;
  ScanCode ended = ScanCode::None;
  SelectFile(fresh.console, fresh.world, dir, chosen, ended, "Pick:");
  // Returned by value, because the console that owns the frames ends with this function. The frame
  // belongs to the closing Esc, so it shows the effect of all the given keys.
  return fresh.terminal.keyFrames.back();
}

TEST_F(FileSelectionTest, PageAndEndKeys) {
  struct Case {
    const char* label;
    int files;
    std::vector<ScanCode> keys;  // after the Down that enters the list
    std::string firstRow;
    int highlightRow;
    std::string highlighted;
  };
  // clang-format off
  const Case cases[] = {
      {"PgDn in 5 goes to the fifth", 5, {ScanCode::PgDn}, "CAR01", 14, "CAR05"},
      {"End once in 30: last visible", 30, {ScanCode::End}, "CAR01", 21, "CAR12"},
      {"End twice in 30: last page", 30, {ScanCode::End, ScanCode::End}, "CAR19", 21, "CAR30"},
      {"PgDn in 30 keeps the row", 30, {ScanCode::Down, ScanCode::Down, ScanCode::PgDn}, "CAR13", 12, "CAR15"},
      {"PgDn twice in 30 ends on the last", 30, {ScanCode::PgDn, ScanCode::PgDn}, "CAR19", 21, "CAR30"},
      {"PgUp after PgDn in 30", 30, {ScanCode::Down, ScanCode::PgDn, ScanCode::PgUp}, "CAR01", 11, "CAR02"},
      {"PgUp near the top keeps the row", 30, {ScanCode::End, ScanCode::End, ScanCode::Up, ScanCode::PgUp}, "CAR07", 20, "CAR17"},
      {"Home goes to the top row", 30, {ScanCode::End, ScanCode::End, ScanCode::Up, ScanCode::Home}, "CAR19", 10, "CAR19"},
      {"Home twice goes to the first", 30, {ScanCode::End, ScanCode::End, ScanCode::Home, ScanCode::Home}, "CAR01", 10, "CAR01"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> names;
    for (int n = 1; n <= c.files; ++n) names.push_back(NumberedName(n));
    std::vector<Key> keys;
    for (ScanCode k : c.keys) keys.push_back(Key{0, k});
    const Screen screen = ListAfterKeys(names, keys);
    EXPECT_EQ(NameInRow(screen, 10), c.firstRow);
    const int row = HighlightRow(screen);
    EXPECT_EQ(row, c.highlightRow);
    EXPECT_EQ(NameInRow(screen, row), c.highlighted);
    // With no name typed, the name field shows the highlighted name.
    EXPECT_EQ(Trimmed(RowText(screen, 7, 16, 23)), c.highlighted);
    EXPECT_EQ(screen.cursorRow, c.highlightRow);
    EXPECT_EQ(screen.cursorColumn, 2);
  }
}

TEST_F(FileSelectionTest, LetterJump) {
  struct Case {
    const char* label;
    int files;              // the first ones of LetterNames in sorted order
    std::vector<Key> keys;  // after the Down that enters the list
    std::string firstRow;
    int highlightRow;
    std::string highlighted;
  };
  const Key down{0, ScanCode::Down};
  const Key end{0, ScanCode::End};
  const auto letter = [](char c) { return KeyForCharacter(c); };
  // In the full list BCAR is third, so it is in row 12 of the first page. XCAR is 28th and the
  // last page starts with OCAR, the 19th, which puts it in row 10 + 9 = 19. NCAR is 18th, too
  // early for the last page, so it becomes the top row itself. A letter in lower case finds the
  // same entries as its capital.
  const Case cases[] = {
      {"letter further down the page", 30, {letter('b')}, "ACAR", 12, "BCAR"},
      {"same initial goes to the next", 30, {letter('A')}, "ACAR", 11, "AVAN"},
      {"among the last eleven shows the last page", 30, {letter('x')}, "OCAR", 19, "XCAR"},
      {"beyond the page, not the last page", 30, {letter('N')}, "NCAR", 10, "NCAR"},
      {"only entry of its initial stays", 30, {letter('q'), letter('q')}, "OCAR", 12, "QCAR"},
      {"earlier letter wraps to the start", 30, {letter('z'), letter('c')}, "CCAR", 10, "CCAR"},
      {"no entry of that letter", 30, {down, letter('!'), letter('1')}, "ACAR", 11, "AVAN"},
      {"short list, back from the last", 5, {end, letter('a')}, "ACAR", 10, "ACAR"},
      {"short list, wrapping to the same initial", 5, {end, letter('C')}, "ACAR", 14, "CCAR"},
  };
  std::vector<std::string> sorted = LetterNames();
  // All these names are capitals, so plain character order agrees with the screen's order. The
  // first five are ACAR, AVAN, BCAR, BVAN and CCAR.
  std::sort(sorted.begin(), sorted.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<std::string> names(sorted.begin(), sorted.begin() + c.files);
    const Screen screen = ListAfterKeys(names, c.keys);
    EXPECT_EQ(NameInRow(screen, 10), c.firstRow);
    const int row = HighlightRow(screen);
    EXPECT_EQ(row, c.highlightRow);
    EXPECT_EQ(NameInRow(screen, row), c.highlighted);
  }
}

TEST_F(FileSelectionTest, SortingIgnoresLetterCase) {
  AddFiles({"delta", "Bravo", "ALPHA", "charlie", "Echo"});
  PressEsc(terminal);
  Run();
  // Plain character order would put Echo before charlie, since capitals precede small letters
  // there.
  const std::vector<std::string> expected = {"ALPHA", "Bravo", "charlie", "delta", "Echo"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(NameInRow(Frame(0), 10 + static_cast<int>(i)), expected[i]);
  }
}

TEST_F(FileSelectionTest, EnterOnAnEmptyNameGoesIntoTheListAndPicks) {
  AddNumberedFiles(3);
  PressEnter(terminal);  // empty name: into the list
  terminal.PressScan(ScanCode::Down);
  PressEnter(terminal);
  Run();
  EXPECT_EQ(key, ScanCode::Enter);
  EXPECT_EQ(name, "CAR02");
  EXPECT_EQ(directory, scratch.DataDirectory());
  // Frame 1 is the screen after the first Enter: the bar is on the first entry, and nothing has
  // been picked yet.
  EXPECT_EQ(HighlightRow(Frame(1)), 10);
}

TEST_F(FileSelectionTest, TypedNameIsHandedBackAsTyped) {
  AddNumberedFiles(2);
  // No file has this name, and it is in small letters: a typed name is neither matched against the
  // list nor changed to capitals.
  terminal.Type("van\r");
  Run();
  EXPECT_EQ(key, ScanCode::Enter);
  EXPECT_EQ(name, "van");
}

TEST_F(FileSelectionTest, EscLeavesTheCallersValues) {
  struct Case {
    const char* label;
    std::vector<Key> keys;
  };
  const Key down{0, ScanCode::Down};
  const Key up{0, ScanCode::Up};
  const Key ctrlEnd{0, ScanCode::CtrlEnd};
  // Ctrl+End empties the field, so the typed text replaces OLD instead of being added to it.
  std::vector<Key> typedName = {ctrlEnd};
  for (char c : std::string("OTHER")) typedName.push_back(KeyForCharacter(c));
  std::vector<Key> typedPath = {up, ctrlEnd};
  for (char c : directory + "elsewhere/") typedPath.push_back(KeyForCharacter(c));
  // The three cases press Esc with the focus in the name field, the list and the path field, each
  // after an edit or a move that would show if it were handed back.
  const Case cases[] = {
      {"in the name field after typing", typedName},
      {"in the list after moving", {ctrlEnd, down, down, down}},
      {"in the path field after typing", typedPath},
  };
  AddNumberedFiles(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedConsole fresh;
    for (Key k : c.keys) fresh.terminal.Press(k);
    PressEsc(fresh.terminal);
    std::string dir = directory;
    // A name that is not empty lets the test tell an untouched value from one that was cleared.
    std::string chosen = "OLD";
    ScanCode ended = ScanCode::None;
    SelectFile(fresh.console, fresh.world, dir, chosen, ended, "Pick:");
    EXPECT_EQ(ended, ScanCode::Esc);
    EXPECT_EQ(dir, directory);
    EXPECT_EQ(chosen, "OLD");
  }
}

TEST_F(FileSelectionTest, EmptyDirectoryFieldStartsInTheCurrentDirectory) {
  directory.clear();
  PressEsc(terminal);
  Run();
  // Shown by the field's rule, which shortens a long directory: the test
  // must hold wherever the build folder is.
  const std::string current = std::filesystem::current_path().string();
  // The root directory already ends in a slash, so adding another would give \"//\". The
  // conversion yields no value when a character has no code page 437 byte, hence the assertion
  // before it is dereferenced.
  const std::optional<std::string> spelled = Utf8ToCp437(current == "/" ? current : current + "/");
  ASSERT_TRUE(spelled.has_value()) << "a current directory code page 437 can spell";
  EXPECT_EQ(Trimmed(RowText(Frame(0), 5, 16, 75)), Cp437ToUtf8(PathFieldText(*spelled)));
  EXPECT_TRUE(directory.empty());  // Esc hands nothing back
}

// The program never changes its directory, so a test that must start in one
// goes there and back.
class InDirectory {
 public:
  // The old directory is stored before the change. If the change throws, the destructor does not
  // run, and there is nothing to undo.
  explicit InDirectory(const std::filesystem::path& directory) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  // Going back in the destructor also covers a test that leaves early through a failed assertion,
  // so later tests still start in the directory they expect.
  ~InDirectory() { std::filesystem::current_path(previous_); }
  // A copy would go back a second time, possibly after another object had changed the directory.
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

TEST_F(FileSelectionTest, ACurrentDirectoryOutsideTheCodePageIsShownWithStandInsAndKept) {
  // L with stroke and z with acute have no code page 437 byte; o with acute has.
  const std::filesystem::path odd = scratch.path() / "Dokumenty-\u0141\u00f3d\u017a";
  std::filesystem::create_directory(odd);
  WriteVehicleHeader(odd / "VAN.VTL", "about VAN");
  // A local declared after the fixture's members, so the process has left this directory before
  // the fixture and its scratch directory are destroyed.
  const InDirectory inside(odd);
  directory.clear();
  PressEnter(terminal);  // the empty name goes on into the list
  PressEnter(terminal);  // picks VAN
  Run();
  const std::string shown = scratch.path().string() + "/Dokumenty-?\u00f3d?/";
  EXPECT_EQ(Trimmed(RowText(Frame(0), 5, 16, 75)), Cp437ToUtf8(PathFieldText(*Utf8ToCp437(shown))));
  EXPECT_TRUE(test_support::RowContains(terminal.frames.front(), 13, "Dokumenty-?\u00f3d?/\""))
      << "the box too";
  EXPECT_EQ(NameInRow(Frame(0), 10), "VAN") << "the directory itself was listed";
  EXPECT_EQ(key, ScanCode::Enter);
  EXPECT_EQ(name, "VAN");
  // What comes back still names the real directory, which no stand-in does.
  EXPECT_EQ(std::filesystem::canonical(Cp437ToUtf8(directory)), std::filesystem::canonical(odd));
}

TEST_F(FileSelectionTest, MissingDirectoryNoticeAndTheValidDirectoryError) {
  directory = scratch.DataDirectory() + "missing/";
  terminal.Type("car\r");
  terminal.Type(" ");  // acknowledges the error box
  PressEsc(terminal);  // in the path field
  // Read before the run, so that the later check counts just the beeps made by SelectFile: one,
  // for the error box.
  const int bells = terminal.bells;
  Run();
  const Screen& notice = Frame(0);
  EXPECT_EQ(RowText(notice, 12, 15, 51), "The file directory you specified does");
  EXPECT_EQ(RowText(notice, 13, 18, 27), "not exist.");
  EXPECT_EQ(RowText(notice, 15, 15, 50), "Please correct the drive/path entry.");
  // The letters c, a and r are keys 0 to 2 and Enter is key 3. The box it opens is on the screen
  // when key 4, the blank, is read.
  const Screen& error = Frame(4);
  EXPECT_TRUE(test_support::RowContains(error, 12, "You must specify a valid file directory"));
  EXPECT_TRUE(test_support::RowContains(error, 13, "before you can create or save a file."));
  EXPECT_EQ(terminal.bells, bells + 1);
  EXPECT_EQ(LastFrame().cursorRow, 5);  // focus went to the path field
  EXPECT_EQ(key, ScanCode::Esc);
  EXPECT_EQ(name, "");
}

TEST_F(FileSelectionTest, EmptyDirectoryNoticeAndEnterGoesToThePathField) {
  PressEnter(terminal);  // empty name, empty list: on to the path field
  PressEsc(terminal);
  Run();
  EXPECT_EQ(RowText(Frame(0), 12, 17, 37), "There are no Vantrell");
  EXPECT_EQ(RowText(Frame(0), 13, 19, 46), "datafiles in this directory.");
  EXPECT_EQ(Frame(1).cursorRow, 5);
  EXPECT_EQ(key, ScanCode::Esc);
}

TEST_F(FileSelectionTest, OnlyListableVehicleFilesAppear) {
  WriteVehicleHeader(scratch.path() / "CAR.VTL", "a car");
  WriteVehicleHeader(scratch.path() / "van.vtl", "a van");
  WriteVehicleHeader(scratch.path() / "Bus.Vtl", "a bus");
  // The program line is the right one but stands under a foreign first line, so matching the
  // second line alone would list this file.
  test_support::WriteFile(scratch.path() / "JUNK.VTL", "Some other program\r\nVantrell V1.0\r\nx\r\n");
  test_support::WriteFile(scratch.path() / "EMPTY.VTL", "");
  // From here each file has a valid header and is kept out by its name alone: another extension,
  // nine characters for an eight-column field, or a character the field does not take.
  WriteVehicleHeader(scratch.path() / "NOTES.TXT", "not a vehicle file name");
  WriteVehicleHeader(scratch.path() / "NINECHARS.VTL", "name too long for the field");
  WriteVehicleHeader(scratch.path() / "my car.VTL", "a blank the field cannot type");
  WriteVehicleHeader(scratch.path() / "a.b.VTL", "a dot the field cannot type");
  std::filesystem::create_directory(scratch.path() / "DIR.VTL");
  // Opening a pipe for ordinary reading waits until something opens it for writing, so a listing
  // that tried to read this entry would hang the test.
  ASSERT_EQ(::mkfifo((scratch.path() / "PIPE.VTL").c_str(), 0600), 0);
  PressEsc(terminal);
  Run();
  const Screen& screen = Frame(0);
  EXPECT_EQ(NameInRow(screen, 10), "Bus");
  EXPECT_EQ(NameInRow(screen, 11), "CAR");
  EXPECT_EQ(NameInRow(screen, 12), "van");
  // The list has no gaps, so an empty fourth row shows that none of the other entries was listed.
  EXPECT_EQ(NameInRow(screen, 13), "");
  EXPECT_EQ(Trimmed(RowText(screen, 12, 14, 54)), "a van");
}

// Files of both versions of the format are listed, and no other program
// line is.
TEST_F(FileSelectionTest, FilesOfBothVersionsAreListed) {
  // Builds three lines ended by CR LF and a 0x1A byte, then fills up to 128 bytes with zeros. With
  // a 13-character program line the fixed parts take 42 bytes, so a description beyond 86
  // characters would be cut.
  const auto header = [](const std::string& programLine, const std::string& description) {
    std::string bytes = "PLW (c)Tresselby, Inc.\r\n" + programLine + "\r\n" + description + "\r\n\x1A";
    bytes.resize(128, '\0');
    return bytes;
  };
  test_support::WriteFile(scratch.path() / "OLD.VTL", header("Vantrell V1.0", "kept to 2014"));
  test_support::WriteFile(scratch.path() / "NEW.VTL", header("Vantrell V1.1", "runs on to 2074"));
  test_support::WriteFile(scratch.path() / "LATER.VTL", header("Vantrell V1.2", "a version not known"));
  test_support::WriteFile(scratch.path() / "BARE.VTL", header("Vantrell", "no version"));
  PressEsc(terminal);
  Run();
  const Screen& screen = Frame(0);
  EXPECT_EQ(NameInRow(screen, 10), "NEW");
  EXPECT_EQ(Trimmed(RowText(screen, 10, 14, 54)), "runs on to 2074");
  EXPECT_EQ(NameInRow(screen, 11), "OLD");
  EXPECT_EQ(Trimmed(RowText(screen, 11, 14, 54)), "kept to 2014");
  EXPECT_EQ(NameInRow(screen, 12), "");
}

TEST_F(FileSelectionTest, DescriptionStopsBeforeTheTimeStamp) {
  const std::string description = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";  // 50
  ASSERT_EQ(description.size(), 50u);
  WriteVehicleHeader(scratch.path() / "LONG.VTL", description);
  test_support::SetLocalModificationTime(scratch.path() / "LONG.VTL", 1980, 1, 1, 0, 0);
  PressEsc(terminal);
  Run();
  // Columns 14 to 54 hold 41 characters, so the last nine of the 50 are dropped and the time stamp
  // from column 57 stays whole.
  EXPECT_EQ(RowText(Frame(0), 10, 14, 54), description.substr(0, 41));
  // Hour 0 is shown as 12 with an A, which makes midnight the case to try.
  EXPECT_EQ(RowText(Frame(0), 10, 57, 76), "Tue 01-Jan-80 12:00A");
}

TEST_F(FileSelectionTest, ColoursOfTheFieldsAndTheBar) {
  struct Case {
    const char* label;
    bool colour;
    std::uint8_t highlight;
    std::uint8_t edit;
  };
  const Case cases[] = {{"colour", true, 0x0E, 0x0E}, {"mono", false, 0x70, 0x0F}};
  AddNumberedFiles(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedConsole fresh;
    fresh.console.colourMode = c.colour;
    ApplyColourScheme(c.colour, fresh.console.scheme);
    fresh.terminal.PressScan(ScanCode::Down);
    PressEsc(fresh.terminal);
    std::string dir = directory;
    std::string chosen;
    ScanCode ended = ScanCode::None;
    SelectFile(fresh.console, fresh.world, dir, chosen, ended, "Pick:");
    PaletteEntries palette{};
    int count = 0;
    // The resting colours are read from the palette the screen uses, so the test follows a change
    // there; the colours of the bar and the edited field are spelled out in the table.
    ReadPalette(kFileScreenPaletteOffset, c.colour, palette, count);
    const Screen& editing = fresh.terminal.keyFrames.at(0);
    EXPECT_EQ(editing.At(7, 16).attr, c.edit);
    const Screen& inList = fresh.terminal.keyFrames.at(1);
    EXPECT_EQ(inList.At(7, 16).attr, palette[1]);  // the name field at rest
    EXPECT_EQ(inList.At(10, 2).attr, c.highlight);
    EXPECT_EQ(inList.At(10, 77).attr, c.highlight);
    // Read from the live screen, because no key is read after Esc and so no key frame shows the
    // row restored.
    EXPECT_EQ(fresh.console.screen.At(10, 2).attr, palette[2]);  // the bar is gone after Esc
  }
}

TEST_F(FileSelectionTest, F1ShowsTheHelpPageAndComesBack) {
  AddNumberedFiles(2);
  terminal.PressScan(ScanCode::F1);
  PressEsc(terminal);  // leaves the help page
  PressEsc(terminal);
  Run();
  // One frame each for F1 in the name field, Esc on the help page and Esc back in the name field.
  // A help page that closed by itself would change this count.
  EXPECT_EQ(terminal.keyFrames.size(), 3u);
  // The name field is edited again, and the screen is as it was.
  EXPECT_EQ(Frame(2).cursorRow, 7);
  EXPECT_EQ(Frame(2).cells, Frame(0).cells);
  EXPECT_EQ(key, ScanCode::Esc);
}

TEST_F(FileSelectionTest, FieldOrderWithTabAndShiftTab) {
  AddNumberedFiles(2);
  terminal.Type("\t");                     // name -> list
  terminal.Type("\t");                     // list -> path
  terminal.Type("\t");                     // path -> name
  terminal.PressScan(ScanCode::ShiftTab);  // name -> path
  PressEsc(terminal);
  Run();
  EXPECT_EQ(Frame(0).cursorRow, 7);
  EXPECT_EQ(HighlightRow(Frame(1)), 10);
  EXPECT_EQ(Frame(2).cursorRow, 5);
  EXPECT_EQ(Frame(3).cursorRow, 7);
  EXPECT_EQ(Frame(4).cursorRow, 5);
}

// A directory path longer than the 60-column field.
class LongDirectoryTest : public FileSelectionTest {
 protected:
  void SetUp() override {
    longDirectory =
        scratch.path() / "a_rather_long_directory_name_number_one" / "and_another_long_one_below_it";
    std::filesystem::create_directories(longDirectory / "sub");
    WriteVehicleHeader(longDirectory / "DEEP.VTL", "deep down");
    WriteVehicleHeader(longDirectory / "sub" / "SUB.VTL", "deeper still");
    directory = longDirectory.string() + "/";
    // The two directory names and their slashes alone make 39 + 29 + 3 = 71 characters, so this
    // holds wherever the scratch directory is. A failed assertion in SetUp keeps the test body
    // from running.
    ASSERT_GT(directory.size(), 60u);
  }
  std::filesystem::path longDirectory;
};

TEST_F(LongDirectoryTest, FieldShowsTheTailAndAnUnchangedFieldKeepsThePath) {
  terminal.PressScan(ScanCode::Up);  // to the path field
  PressEnter(terminal);              // unchanged: expanded and scanned again
  PressEnter(terminal);              // empty name: into the list
  PressEnter(terminal);              // picks DEEP
  Run();
  const std::string shown = RowText(Frame(0), 5, 16, 75);
  // rfind with position 0 can match only at the start, so this asks whether the field begins with
  // the arrow that stands for the part cut off.
  EXPECT_EQ(shown.rfind("◄", 0), 0u) << shown;
  EXPECT_NE(shown.find("long_one_below_it/"), std::string::npos) << shown;
  EXPECT_EQ(NameInRow(Frame(3), 10), "DEEP");
  // The box shows the start and the end of the directory.
  const std::string boxLine = RowText(terminal.frames.front(), 13);
  // The opening quote and the first 20 characters must appear, and the next check wants the end
  // with its closing quote, so the cut has to fall in the middle.
  const std::string head = '"' + directory.substr(0, 20);
  EXPECT_NE(boxLine.find(head), std::string::npos) << boxLine;
  EXPECT_NE(boxLine.find("long_one_below_it/\""), std::string::npos) << boxLine;
  EXPECT_EQ(key, ScanCode::Enter);
  EXPECT_EQ(directory, longDirectory.string() + "/");
  EXPECT_EQ(name, "DEEP");
}

TEST_F(LongDirectoryTest, TypingAfterTheTailGoesIntoTheFullPath) {
  terminal.PressScan(ScanCode::Up);
  // On entering the field the cursor is after the last character, so this extends the full path
  // and not just the visible tail. The final slash already there makes it a subdirectory.
  terminal.Type("sub\r");
  PressEnter(terminal);
  PressEnter(terminal);
  Run();
  EXPECT_EQ(key, ScanCode::Enter);
  EXPECT_EQ(directory, (longDirectory / "sub").string() + "/");
  EXPECT_EQ(name, "SUB");
}

// A whole path longer than the field, typed afresh: nothing past the
// field's edge is lost, a slip at its start is mended with Home, and the
// directory typed is the one listed.
TEST_F(LongDirectoryTest, APathLongerThanTheFieldIsTypedEditedAndListed) {
  const std::string whole = longDirectory.string();
  ASSERT_GT(whole.size(), 60u);
  terminal.PressScan(ScanCode::Up);
  terminal.PressScan(ScanCode::CtrlEnd);
  terminal.Type("X" + whole.substr(1));  // the leading '/' mistyped
  terminal.PressScan(ScanCode::Home);
  // Typing replaces the character under the cursor. If it inserted, the path would begin with
  // \"/X\" and the directory would not be found.
  terminal.Type("/");    // over the slip
  PressEnter(terminal);  // lists it
  PressEnter(terminal);  // empty name: into the list
  PressEnter(terminal);  // picks DEEP
  Run();
  // Up and Ctrl+End are keys 0 and 1, so the characters are keys 2 to size + 1, and key size + 2
  // is Home. Two frames later Enter is read, with the slash already in place.
  const std::size_t typed = 2 + whole.size();  // the key frame after the last character
  // Only 59 characters are expected in the 60 columns, because the last column is left to the dot
  // after the text.
  const std::string tail = whole.substr(whole.size() - 59);
  EXPECT_EQ(RowText(Frame(typed), 5, 16, 75), tail + "·") << "the end of what was typed shows";
  EXPECT_EQ(RowText(Frame(typed + 2), 5, 16, 75), whole.substr(0, 60)) << "Home, then '/' at the start";
  EXPECT_EQ(NameInRow(LastFrame(), 10), "DEEP");
  EXPECT_EQ(key, ScanCode::Enter);
  EXPECT_EQ(directory, whole + "/");
  EXPECT_EQ(name, "DEEP");
}

// A directory that does not exist is reported as such, whatever its length;
// no other directory's files are listed in its place.
TEST_F(LongDirectoryTest, ALongMissingDirectoryIsReportedNotReplaced) {
  const std::string missing = longDirectory.string() + "/no_such_directory_at_all";
  terminal.PressScan(ScanCode::Up);
  terminal.PressScan(ScanCode::CtrlEnd);
  terminal.Type(missing + "\r");
  PressEsc(terminal);
  Run();
  const Screen& listed = LastFrame();
  EXPECT_TRUE(test_support::RowContains(listed, 12, "The file directory you specified does"));
  EXPECT_EQ(NameInRow(listed, 10), "");
  // The typed path had no slash at its end; the field shows it with one added, even though the
  // directory does not exist.
  EXPECT_NE(RowText(listed, 5, 16, 75).find("no_such_directory_at_all/"), std::string::npos);
}

TEST(FileSelectionPathTest, DotsAndDoubledSlashesAreResolved) {
  ScratchDirectory scratch;
  std::filesystem::create_directories(scratch.path() / "Mixed" / "Case");
  WriteVehicleHeader(scratch.path() / "Mixed" / "Case" / "ONE.VTL");
  ScriptedConsole run;
  run.terminal.PressScan(ScanCode::Up);
  run.terminal.PressScan(ScanCode::End);
  // Appended to the scratch directory, this resolves step by step: the double slash counts as one,
  // \"..\" goes from Case back to Mixed, Case is entered again, and the last dot stays there. The
  // result is Mixed/Case.
  run.terminal.Type("Mixed//Case/../Case/.\r");
  // Once the path is accepted the focus is in the name field, so these characters are the file
  // name and Enter hands both values back.
  run.terminal.Type("ONE\r");
  std::string dir = scratch.DataDirectory();
  std::string chosen;
  ScanCode ended = ScanCode::None;
  SelectFile(run.console, run.world, dir, chosen, ended, "Pick:");
  EXPECT_EQ(ended, ScanCode::Enter);
  EXPECT_EQ(dir, (scratch.path() / "Mixed" / "Case").string() + "/");
}

}  // namespace
}  // namespace vantrell
