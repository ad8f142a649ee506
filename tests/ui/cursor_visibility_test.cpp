// The cursor shows only where a field is being edited: in a field while it
// is edited, never in a box or a help page opened over it, and it is gone
// again once the field is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/screen_library.h"
#include "terminal/scripted_terminal.h"
#include "ui/help_pager.h"
#include "ui/message_box.h"
#include "ui/month_year_field.h"
#include "ui/number_field.h"
#include "ui/text_field.h"

namespace vantrell {
namespace {

constexpr Attr kNormal = 0x1F;
constexpr Attr kEdit = 0x4F;

CharSet Letters() {
  CharSet chars;
  chars.AddRange('a', 'z');
  return chars;
}

TEST(Cursor, ShowsInAFieldWhileItIsEditedAndOnlyThen) {
  // Enter is the only exit key, so the one Enter queued in the loop ends each of the editors. The
  // lambdas hold this set by reference, so it has to be declared before the table and outlive it.
  const KeySet exits{ScanCode::Enter};
  const struct {
    const char* name;
    std::function<void(Console&)> edit;
  } fields[] = {
      {"text field",
       [&](Console& console) {
         std::string text;
         ScanCode key = ScanCode::None;
         bool changed = false;
         TextField(console, 5, 10, text, 8, Letters(), exits, key, changed, kNormal, kEdit);
       }},
      {"number field",
       [&](Console& console) {
         std::string text;
         ScanCode key = ScanCode::None;
         bool changed = false;
         NumberField(console, 5, 10, text, "##,###.##", exits, key, changed, kNormal, kEdit);
       }},
      {"month and year",
       [&](Console& console) {
         MonthIndex month = 100;
         ScanCode key = ScanCode::None;
         MonthYearField(console, 5, 10, month, exits, key, 100);
       }},
  };
  for (const auto& field : fields) {
    // A new terminal and console per field keep leftover keys, or a cursor left on by one editor,
    // from reaching the next.
    ScriptedTerminal terminal;
    terminal.keepFrames = true;
    Console console{terminal};
    EXPECT_FALSE(console.screen.cursorVisible) << field.name << ": none before";
    // The key is queued before the call because the editor returns only after it has read an exit
    // key.
    terminal.Press(13, ScanCode::Enter);
    field.edit(console);
    ASSERT_FALSE(terminal.keyFrames.empty()) << field.name;
    EXPECT_TRUE(terminal.keyFrames.back().cursorVisible) << field.name << ": shown while edited";
    // The month and year field is also called with 5, 10, but its cursor stands one row lower, on
    // row 6. The name becomes a std::string because comparing two const char pointers would
    // compare addresses, not text.
    EXPECT_EQ(terminal.keyFrames.back().cursorRow, field.name == std::string("month and year") ? 6 : 5);
    EXPECT_FALSE(console.screen.cursorVisible) << field.name << ": gone once left";
  }
}

TEST(Cursor, ABoxOrAHelpPageOverAFieldHidesItUntilItCloses) {
  const struct {
    const char* name;
    std::function<void(Console&)> open;
  } overlays[] = {
      {"acknowledged box",
       [](Console& console) { MessageBox(console, "Disk full.", "", MessageMode::Acknowledge, 0x4F); }},
      {"yes/no question", [](Console& console) { AskYesNo(console, "Clear the month?", "", 0x4F); }},
      {"help page", [](Console& console) { ShowHelpPage(console, 0, 0, 1, ScreenId::HelpMenus); }},
  };
  for (const auto& overlay : overlays) {
    ScriptedTerminal terminal;
    Console console{terminal};
    // No field runs here: the cursor is set by hand, and the overlay must hand back this same
    // position.
    PlaceCursor(console.screen, 5, 12);
    console.screen.cursorVisible = true;  // as a field leaves it while it runs
    // One script serves every overlay: "n" dismisses the box and answers the question, Esc ends
    // the help page.
    terminal.Type("n");
    terminal.Press(27, ScanCode::Esc);
    overlay.open(console);
    ASSERT_FALSE(terminal.keyFrames.empty()) << overlay.name;
    // The first key frame dates from when the overlay was already drawn and no key had closed it
    // yet.
    EXPECT_FALSE(terminal.keyFrames.front().cursorVisible) << overlay.name << ": no cursor while it is up";
    EXPECT_TRUE(console.screen.cursorVisible) << overlay.name << ": the field's cursor is back";
    EXPECT_EQ(console.screen.cursorRow, 5) << overlay.name;
    EXPECT_EQ(console.screen.cursorColumn, 12) << overlay.name;
  }
}

}  // namespace
}  // namespace vantrell
