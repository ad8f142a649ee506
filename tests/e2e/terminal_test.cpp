// The real terminal layer on a real terminal: keyecho (a small tool on the
// same terminal code as the program) runs in tmux; keys go in as a terminal
// sends them, and the picture, the colours, the cursor and the terminal's
// state after the end are read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tmux_session.h"
#include "support/scratch_directory.h"
#include "system/cp437.h"

namespace vantrell::e2e {
namespace {

// Only the program, its arguments and the terminal type are set here. The size, the locale and the
// rest stay at the defaults of Options, and the tests that count rows expect those to give 25 of
// them.
TmuxSession::Options KeyEcho(std::string term = "xterm-256color", std::vector<std::string> arguments = {}) {
  TmuxSession::Options options;
  options.program = VANTRELL_KEYECHO;
  options.arguments = std::move(arguments);
  options.term = std::move(term);
  return options;
}

// keyecho in a shell that reports, after it ended, its exit status and the
// terminal's line mode.
TmuxSession::Options KeyEchoInShell(const std::string& redirect = "") {
  // The path of keyecho follows the script as a word of its own, which sh -c hands over as $0, so
  // it needs no quoting inside the script. The redirect is pasted in as shell text and applies to
  // keyecho alone: echo and stty still have the terminal.
  TmuxSession::Options options;
  options.program = "/bin/sh";
  // The shell stays on afterwards, so the terminal's state is still its own.
  options.arguments = {"-c", "\"$0\" " + redirect + "; echo \"ended $?\"; stty -a; exec sleep 600",
                       VANTRELL_KEYECHO};
  return options;
}

void WaitForStart(const TmuxSession& tmux) { ASSERT_TRUE(tmux.WaitForText("Ctrl-Q ends")) << tmux.Capture(); }

// The pid keyecho shows on its second row.
int ShownPid(const TmuxSession& tmux) {
  // Gives -1 when the second row is missing or holds no pid. Text after the number does no harm,
  // as std::stoi stops at the first character that is not a digit.
  const auto rows = tmux.CaptureRows();
  const auto at = rows.size() > 1 ? rows[1].find("pid ") : std::string::npos;
  return at == std::string::npos ? -1 : std::stoi(rows[1].substr(at + 4));
}

// One row stands for one key event in keyecho, since the test raises its count by one for each
// row.
struct KeyCase {
  std::vector<std::string> keys;  // tmux key names; "text:" sends text as typed
  const char* shown;              // "CH SCAN" as the program got it
};

// clang-format off
const std::vector<KeyCase> kKeys = {
    {{"F1"}, "0 59"},       {{"F5"}, "0 63"},      {{"F10"}, "0 68"},     {{"Up"}, "0 72"},
    {{"Down"}, "0 80"},     {{"Left"}, "0 75"},    {{"Right"}, "0 77"},   {{"Home"}, "0 71"},
    {{"End"}, "0 79"},      {{"PPage"}, "0 73"},   {{"NPage"}, "0 81"},   {{"IC"}, "0 82"},
    {{"DC"}, "0 83"},       {{"C-Left"}, "0 115"}, {{"C-Right"}, "0 116"}, {{"C-End"}, "0 117"},
    {{"Tab"}, "9 15"},      {{"BTab"}, "0 15"},    {{"Enter"}, "13 28"},  {{"BSpace"}, "8 14"},
    {{"M-s"}, "0 31"},      {{"M-c"}, "0 46"},     {{"M-1"}, "0 59"},     {{"M-0"}, "0 68"},
    {{"C-c"}, "3 46"},      {{"text:s"}, "115 31"}, {{"text:S"}, "83 31"}, {{"text:é"}, "130 0"},
    {{"text:░"}, "176 0"},  {{"Escape"}, "27 1"},
    // Keypad Enter arrives as LF under tmux: every Enter is Enter.
    {{"C-j"}, "13 28"},     {{"C-m"}, "13 28"},    {{"KPEnter"}, "13 28"},
    // A character code page 437 lacks is a key of its own, for the screens to refuse.
    {{"text:€"}, "0 0"},
};
// clang-format on

void Send(TmuxSession& tmux, const std::vector<std::string>& keys) {
  if (keys.front().starts_with("text:")) {
    tmux.SendText(keys.front().substr(5));
  } else {
    tmux.SendKeys(keys);
  }
}

// Three terminal types, each with and without --poll, make six sessions, and each goes through the
// whole key table.
TEST(RealTerminal, KeysArriveAsPcKeysOnEachTerminalType) {
  for (const char* term : {"xterm-256color", "tmux-256color", "xterm"}) {
    for (bool poll : {false, true}) {
      TmuxSession tmux(KeyEcho(term, poll ? std::vector<std::string>{"--poll"} : std::vector<std::string>{}));
      WaitForStart(tmux);
      int count = 0;
      for (const auto& c : kKeys) {
        Send(tmux, c.keys);
        // The running number tells equal keys apart: Enter is row 19 and waits for "19: key 13
        // 28", while C-j waits for "31: key 13 28". A key that arrived as two events would shift
        // the count and fail the next row.
        const std::string expected = std::to_string(++count) + ": key " + c.shown;
        // Waiting before the next key also keeps Escape alone. A byte sent right behind it could
        // be read together with it as an Alt key.
        ASSERT_TRUE(tmux.WaitForText(expected))
            << term << (poll ? " polled" : "") << ": " << c.keys.front() << " should give " << c.shown << "\n"
            << tmux.Capture();
      }
    }
  }
}

TEST(RealTerminal, ACharacterWithoutACodePageByteRingsNoBellOfItsOwn) {
  // Whether it rings is the screen's choice, through the program's beep.
  TmuxSession tmux(KeyEcho());
  WaitForStart(tmux);
  tmux.SendText("€");
  ASSERT_TRUE(tmux.WaitForText("1: key 0 0")) << tmux.Capture();
  // The flag is read only after the key has shown up, so a bell rung while the key was being read
  // would already be counted.
  EXPECT_EQ(tmux.Format("#{window_bell_flag}"), "0");
}

// The 256 bytes stand in four rows of 64, on the last four rows of the screen, with indexes 21 to
// 24.
TEST(RealTerminal, EveryCodePageByteShowsAsItsGlyph) {
  TmuxSession tmux(KeyEcho());
  WaitForStart(tmux);
  const auto rows = tmux.CaptureRows();
  // This has to be fatal, since the loop below indexes rows up to 24.
  ASSERT_EQ(rows.size(), 25u) << tmux.Capture();
  for (int line = 0; line < 4; ++line) {
    // The label and its two blanks are nine characters wide, so the other three rows are indented
    // by nine to line up with the first.
    std::string expected = line == 0 ? "glyphs:  " : std::string(9, ' ');
    for (int byte = line * 64; byte < line * 64 + 64; ++byte) {
      // Byte 0 is expected as a blank instead of going through Cp437ToUtf8.
      expected += byte == 0 ? std::string(" ") : Cp437ToUtf8(std::string(1, static_cast<char>(byte)));
    }
    // Nine columns of indent, 64 glyphs and six blanks fill 79 columns, which puts the # in the
    // 80th and last.
    if (line == 3) expected += std::string(6, ' ') + "#";  // the bottom-right cell, no scrolling
    // The last glyph, 0xFF, is a no-break space; capture-pane keeps it.
    EXPECT_EQ(rows[static_cast<std::size_t>(21 + line)], expected) << "glyph row " << line;
  }
  EXPECT_TRUE(rows[0].starts_with("keyecho:")) << "the screen must not have scrolled";
}

TEST(RealTerminal, ColoursByTheTerminalsColourCount) {
  // clang-format off
  const struct {
    const char* term;
    const char* shown;
    // Each sequence ends with the text it colours, which ties the colour to a place:
    // "\x1b[38;5;130m6" matches only if that colour comes directly before a 6. On xterm the 8 is
    // bold plus colour 30, where xterm-256color uses palette entry 240.
    std::vector<std::string> sequences;  // as capture-pane reports them
  } cases[] = {
      {"xterm-256color", "colour terminal", {"\x1b[38;5;130m6", "\x1b[38;5;231m\x1b[48;5;19mkeyecho", "\x1b[38;5;240m8"}},
      {"tmux-256color", "colour terminal", {"\x1b[38;5;130m6", "\x1b[38;5;227mE"}},
      {"xterm", "colour terminal", {"\x1b[33m6", "\x1b[1m\x1b[30m8", "\x1b[1m\x1b[37m\x1b[44mkeyecho"}},
      {"vt100", "monochrome terminal", {"\x1b[4m1", "\x1b[7m7"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    TmuxSession tmux(KeyEcho(c.term));
    WaitForStart(tmux);
    EXPECT_NE(tmux.Capture().find(c.shown), std::string::npos) << c.term;
    const std::string screen = tmux.CaptureWithAttributes();
    for (const auto& sequence : c.sequences) {
      // The message leaves out the leading escape character, so that printing it does not colour
      // the test's own output.
      EXPECT_NE(screen.find(sequence), std::string::npos) << c.term << ": no " << sequence.substr(1) << "\n"
                                                          << screen;
    }
    // Blinking may be reported as a sequence of its own or as the last parameter of a longer one,
    // so both spellings count. The monochrome vt100 is not asked for it.
    if (std::string(c.term) != "vt100") {
      EXPECT_TRUE(screen.find("\x1b[5m") != std::string::npos || screen.find(";5m") != std::string::npos)
          << c.term << ": blinking";
    }
  }
}

TEST(RealTerminal, ASmallTerminalAsksToBeEnlargedSaysHowAndDropsKeys) {
  TmuxSession tmux(KeyEcho());
  WaitForStart(tmux);
  tmux.SendText("a");
  ASSERT_TRUE(tmux.WaitForText("1: key 97 30")) << tmux.Capture();
  const auto before = tmux.CaptureRows();
  tmux.Resize(60, 20);
  ASSERT_TRUE(tmux.WaitForText("Please enlarge the terminal to at least 80x24 (now 60x20)."))
      << tmux.Capture();
  const std::string request = tmux.Capture();
  EXPECT_NE(request.find("Make the window larger."), std::string::npos) << request;
  EXPECT_NE(request.find("Press q, Esc or Ctrl-C to quit."), std::string::npos) << request;
  // Typed blind, these would act unseen; they are dropped.
  tmux.SendText("b");
  tmux.SendKeys({"Down", "F5"});
  // Once the request follows another resize, the keys sent before it are read.
  tmux.Resize(61, 20);
  ASSERT_TRUE(tmux.WaitForText("(now 61x20)")) << tmux.Capture();
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitForText("keyecho:")) << tmux.Capture();
  EXPECT_EQ(tmux.CaptureRows(), before) << "the picture comes back as it was";
  tmux.SendText("c");
  ASSERT_TRUE(tmux.WaitForText("2: key 99 46")) << "the keys typed meanwhile are gone\n" << tmux.Capture();
}

TEST(RealTerminal, TheEnlargeRequestQuitsWithQEscOrCtrlC) {
  for (const char* key : {"q", "Escape", "C-c"}) {
    TmuxSession tmux(KeyEchoInShell());
    WaitForStart(tmux);
    // The key also changes the cursor shape, so quitting from the request has more to put back
    // than a fresh start would.
    tmux.SendKeys({"IC"});  // a block cursor to undo
    ASSERT_TRUE(tmux.WaitForText("1: key 0 82")) << key;
    tmux.Resize(70, 24);
    ASSERT_TRUE(tmux.WaitForText("Press q, Esc or Ctrl-C to quit.")) << key << "\n" << tmux.Capture();
    tmux.SendKeys({key});
    ASSERT_TRUE(tmux.WaitForText("ended 1")) << key << "\n" << tmux.Capture();
    // The word comes from the output of stty -a, so the line modes are read only once stty has
    // begun to print.
    ASSERT_TRUE(tmux.WaitForText("speed")) << key << ": stty ran\n" << tmux.Capture();
    // The blank in front matters: stty writes a mode that is off as "-icanon", which the search
    // would otherwise accept.
    EXPECT_NE(tmux.Capture().find(" icanon"), std::string::npos) << key << ": the line mode is back";
    // The first number says that the alternate screen has been left, the second that the cursor is
    // visible.
    EXPECT_EQ(tmux.Format("#{alternate_on} #{cursor_flag}"), "0 1") << key;
  }
}

TEST(RealTerminal, ALargerTerminalShowsTheScreenCentred) {
  // clang-format off
  const struct {
    int columns, rows;
  } sizes[] = {{100, 31}, {81, 26}, {200, 50}};
  // clang-format on
  TmuxSession::Options options = KeyEcho();
  options.columns = 120;
  options.rows = 40;
  TmuxSession tmux(options);
  WaitForStart(tmux);
  for (const auto& size : sizes) {
    if (size.columns != 120) tmux.Resize(size.columns, size.rows);
    const int top = (size.rows - 25) / 2;
    const std::string left((size.columns - 80) / 2, ' ');
    ASSERT_TRUE(tmux.WaitForScreen([&](const std::string&) {
      const auto rows = tmux.CaptureRows();
      return rows.size() > static_cast<std::size_t>(top) && rows[top].starts_with(left + "keyecho:");
    })) << size.columns
        << "x" << size.rows << "\n"
        << tmux.Capture();
    const auto rows = tmux.CaptureRows();
    for (int r = 0; r < top; ++r) EXPECT_EQ(rows[r], "") << "margin row " << r;
    EXPECT_TRUE(rows[top + 24].ends_with("#")) << "the bottom-right cell of the screen";
    const auto characters = std::count_if(rows[top + 24].begin(), rows[top + 24].end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    EXPECT_EQ(characters, static_cast<long>(left.size() + 80)) << "nothing right of the screen";
    // The cursor keeps its place inside the screen.
    EXPECT_EQ(tmux.Format("#{cursor_x},#{cursor_y}"),
              std::to_string(left.size()) + "," + std::to_string(top + 2));
  }
  // The margin has the terminal's own colours: no colour sequence on it.
  const std::string coloured = tmux.CaptureWithAttributes();
  std::istringstream lines(coloured);
  std::string first;
  std::getline(lines, first);
  EXPECT_EQ(first, "") << "row 1 of the terminal is margin";
}

// A file of the test's own, in a scratch directory removed afterwards.
class TempFile {
 public:
  // Only the name is given out; the file does not exist until some program writes it.
  std::string Path() const { return directory_.File("output"); }
  std::string Text() const {
    // A file that does not exist yet reads as empty text, which lets a test poll for it. Binary
    // mode keeps the recorded bytes as they are.
    std::ifstream in(Path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  test_support::ScratchDirectory directory_;
};

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// keyecho under script(1), which keeps a copy of every byte it writes to the terminal.
TmuxSession::Options RecordedKeyEcho(const TempFile& record, std::string term = "xterm-256color") {
  TmuxSession::Options options;
  options.program = "/usr/bin/script";
  // script hands the text after -c to a shell, hence the quoting. -f writes the record out as it
  // grows, and -e passes on the exit status of keyecho, on which the check for status 0 in
  // RecordedRun rests.
  options.arguments = {"-q", "-f", "-e", "-c", "exec " + ShellQuoted(VANTRELL_KEYECHO), record.Path()};
  options.term = std::move(term);
  return options;
}

// Runs keyecho recorded until Ctrl-Q ends it; what it wrote.
std::string RecordedRun(TmuxSession::Options options, const TempFile& record,
                        const std::function<void(TmuxSession&)>& meanwhile = {}) {
  TmuxSession tmux(std::move(options));
  WaitForStart(tmux);
  // The callback runs while keyecho is still on the screen, after its start and before Ctrl-Q. An
  // empty function is skipped.
  if (meanwhile) meanwhile(tmux);
  tmux.SendKeys({"C-q"});
  // The record is read only after the program has ended; sooner, the sequences that put the
  // terminal back could be missing from it.
  const auto ending = tmux.WaitForExit();
  EXPECT_TRUE(ending.has_value() && ending->exitStatus == 0) << tmux.Capture();
  return record.Text();
}

TEST(RealTerminal, AltSendsEscBeforeTheKeyWhereTheTerminalIsAnXterm) {
  const struct {
    const char* term;
    std::vector<std::string> environment;
    bool xterm;
  } cases[] = {
      {"xterm-256color", {}, true},
      {"xterm", {}, true},
      {"tmux-256color", {}, false},
      {"tmux-256color", {"XTERM_VERSION=XTerm(379)"}, true},
  };
  constexpr std::string_view kSave = "\x1b[?1036;1039s";
  constexpr std::string_view kSet = "\x1b[?1036;1039h";
  constexpr std::string_view kRestore = "\x1b[?1036;1039r";
  for (const auto& c : cases) {
    const std::string name = std::string(c.term) + (c.environment.empty() ? "" : " with XTERM_VERSION");
    TempFile record;
    TmuxSession::Options options = RecordedKeyEcho(record, c.term);
    // TmuxSession removes XTERM_VERSION from the environment and then adds these entries, so the
    // last case has the variable and the others do not.
    options.environment = c.environment;
    const std::string output = RecordedRun(options, record);
    EXPECT_EQ(output.find("\x1b[?1034h"), std::string::npos) << name << ": no eighth-bit meta mode";
    // On other terminals not even the number may appear, whether to save, set or restore.
    if (!c.xterm) {
      EXPECT_EQ(output.find("1036"), std::string::npos) << name;
      continue;
    }
    const auto save = output.find(kSave);
    const auto set = output.find(kSet);
    const auto restore = output.rfind(kRestore);
    ASSERT_NE(save, std::string::npos) << name << ": the modes are saved";
    ASSERT_NE(set, std::string::npos) << name << ": and set";
    ASSERT_NE(restore, std::string::npos) << name << ": and put back at the end";
    EXPECT_LT(save, set) << name;
    // The last restore is held against the last set, so setting the modes again after putting them
    // back would fail.
    EXPECT_GT(restore, output.rfind(kSet)) << name;
  }
}

TEST(RealTerminal, OutsideUtf8OnlyAsciiAndLineDrawingReachTheTerminal) {
  TempFile record;
  TmuxSession::Options options = RecordedKeyEcho(record);
  options.locale = "C";
  std::vector<std::string> rows;
  const std::string output = RecordedRun(options, record, [&](TmuxSession& tmux) {
    // A byte that spells no character of the locale is refused, not taken as UTF-8.
    tmux.SendText("é");
    ASSERT_TRUE(tmux.WaitForText("2: key 0 0")) << tmux.Capture();
    rows = tmux.CaptureRows();
  });
  const auto high =
      std::find_if(output.begin(), output.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
  EXPECT_EQ(high, output.end()) << "a byte above 0x7F at " << (high - output.begin());
  EXPECT_NE(output.find("\x1b(0"), std::string::npos) << "the frames and shades use the line-drawing set";
  ASSERT_GE(rows.size(), 25u);
  EXPECT_TRUE(rows[23].starts_with(std::string(9, ' ') + "CueaaaaceeeiiiAAEaAooouuyOUcLYPf")) << rows[23];
}

TEST(RealTerminal, ATerminalThatCannotPlaceTheCursorIsRefused) {
  for (const char* term : {"dumb", "no-such-terminal"}) {
    // There is no WaitForStart in this test, because keyecho has to give up before it draws
    // anything.
    TmuxSession::Options options = KeyEchoInShell("2>&1");
    options.term = term;
    TmuxSession tmux(options);
    ASSERT_TRUE(tmux.WaitForText("ended 2")) << term << "\n" << tmux.Capture();
    const std::string expected = std::string("the terminal type \"") + term + "\" " +
                                 (std::string(term) == "dumb" ? "cannot place the cursor" : "is not known");
    EXPECT_NE(tmux.Capture().find(expected), std::string::npos) << tmux.Capture();
  }
}

TEST(RealTerminal, InsertModeShowsABlockCursorAndTheEndRestoresTheUsersShape) {
  // script(1) keeps a copy of every byte keyecho writes to the terminal.
  TempFile record;
  TmuxSession::Options options;
  options.program = "/usr/bin/script";
  options.arguments = {"-q", "-f", "-e", "-c", "exec " + ShellQuoted(VANTRELL_KEYECHO), record.Path()};
  TmuxSession tmux(options);
  WaitForStart(tmux);
  // The first Insert turns insert mode on and the second turns it off, so the record must hold
  // underline, block, underline and reset, in that order.
  tmux.SendKeys({"IC"});
  ASSERT_TRUE(tmux.WaitForText("1: key 0 82"));
  tmux.SendKeys({"IC"});
  ASSERT_TRUE(tmux.WaitForText("2: key 0 82"));
  tmux.SendKeys({"C-q"});
  const auto ending = tmux.WaitForExit();
  ASSERT_TRUE(ending.has_value()) << tmux.Capture();
  EXPECT_EQ(ending->exitStatus, 0);
  // The pane can still be asked after the program ended, because the session is started with
  // remain-on-exit.
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  const std::string output = record.Text();
  const auto first = output.find("\x1b[3 q");
  const auto block = output.find("\x1b[1 q");
  // Searching from the block onwards finds the second underline and not the one set at the start.
  // If there was no block, the result stays npos.
  const auto underline = block == std::string::npos ? block : output.find("\x1b[3 q", block);
  const auto reset = output.rfind("\x1b[0 q");
  ASSERT_NE(first, std::string::npos) << "the normal cursor is an underline";
  ASSERT_NE(block, std::string::npos) << "insert mode sets a block cursor";
  ASSERT_NE(underline, std::string::npos) << "leaving it sets the underline again";
  ASSERT_NE(reset, std::string::npos) << "the end gives the terminal its own cursor back";
  EXPECT_LT(first, block);
  EXPECT_GT(reset, underline);
}

TEST(RealTerminal, TheTerminalIsPutBackHoweverTheProgramEnds) {
  const struct {
    const char* name;
    int signal;       // 0: ended by a key
    const char* key;  // for signal 0: Ctrl-Q ends, Ctrl-T raises an error
    // A shell reports a child ended by a signal as 128 plus the signal's number: SIGTERM is 15, so
    // that case waits for "ended 143".
    int status;       // as the shell reports it
  } cases[] = {
      {"own end", 0, "C-q", 0},
      {"exception", 0, "C-t", 2},
      {"SIGTERM", SIGTERM, nullptr, 128 + SIGTERM},
      {"SIGINT", SIGINT, nullptr, 128 + SIGINT},
      {"SIGHUP", SIGHUP, nullptr, 128 + SIGHUP},
      {"SIGUSR1", SIGUSR1, nullptr, 128 + SIGUSR1},
      {"SIGUSR2", SIGUSR2, nullptr, 128 + SIGUSR2},
      {"SIGALRM", SIGALRM, nullptr, 128 + SIGALRM},
      {"SIGPIPE", SIGPIPE, nullptr, 128 + SIGPIPE},
      {"SIGQUIT", SIGQUIT, nullptr, 128 + SIGQUIT},
      // What an exception that nothing catches ends in.
      {"SIGABRT", SIGABRT, nullptr, 128 + SIGABRT},
  };
  for (const auto& c : cases) {
    TmuxSession tmux(KeyEchoInShell());
    WaitForStart(tmux);
    tmux.SendKeys({"IC"});  // a block cursor, raw mode, the alternate screen: all to undo
    ASSERT_TRUE(tmux.WaitForText("1: key 0 82")) << c.name;
    if (c.signal == 0) {
      tmux.SendKeys({c.key});
    } else {
      // The pid has to come from the screen, since the pane's own process is the shell around
      // keyecho.
      const int pid = ShownPid(tmux);
      // A guard for kill, to which -1 means every process the user may signal.
      ASSERT_GT(pid, 0) << tmux.Capture();
      ASSERT_EQ(kill(pid, c.signal), 0) << c.name;
    }
    const std::string ended = "ended " + std::to_string(c.status);
    ASSERT_TRUE(tmux.WaitForText(ended)) << c.name << "\n" << tmux.Capture();
    ASSERT_TRUE(tmux.WaitForText("speed")) << c.name << ": stty ran\n" << tmux.Capture();
    const std::string screen = tmux.Capture();
    // Whole words are compared, because "echo" is also a part of "-echo" and "echoe".
    std::set<std::string> words;
    std::istringstream stream(screen);
    for (std::string word; stream >> word;) words.insert(word);
    for (const char* mode : {"icanon", "echo", "isig", "icrnl", "ixon"}) {
      EXPECT_TRUE(words.contains(mode)) << c.name << ": " << mode << " is back\n" << screen;
    }
    EXPECT_EQ(tmux.Format("#{alternate_on} #{cursor_flag}"), "0 1") << c.name;
  }
}

TEST(RealTerminal, AHangUpEndsTheWaitForKeys) {
  // With SIGHUP ignored, as under nohup, only the end of the input tells
  // that the terminal is gone; the key wait must end, not spin or block.
  TempFile status;
  TmuxSession::Options options;
  options.program = "/bin/sh";
  // An ignored signal stays ignored in the programs a shell starts, so keyecho inherits the trap.
  // The status goes to a file, named by $1, because the pane that could show it is gone by then.
  options.arguments = {"-c", "trap '' HUP; \"$0\"; echo \"$?\" > \"$1\"", VANTRELL_KEYECHO, status.Path()};
  TmuxSession tmux(options);
  WaitForStart(tmux);
  tmux.CloseTerminal();
  const auto deadline = std::chrono::steady_clock::now() + TmuxSession::kDefaultLimit;
  // The shell creates the file before echo writes to it, so a missing file and an empty one both
  // mean to wait on.
  while (status.Text().empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(status.Text(), "3\n") << "keyecho ends with 3 when the terminal went away";
}

TEST(RealTerminal, WithoutATerminalTheToolSaysSoAndEnds) {
  // Only the input is redirected; the output is still the terminal, so one of the two missing is
  // enough to be refused.
  TmuxSession tmux(KeyEchoInShell("</dev/null"));
  ASSERT_TRUE(tmux.WaitForText("ended 2")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("standard input and output must be a terminal"), std::string::npos);
}

}  // namespace
}  // namespace vantrell::e2e
