// The description screen: the keys that end it, the sentence that names the
// file and its months, and where that sentence stands.
#include "files/description_screen.h"

#include <gtest/gtest.h>

#include "files/file_screen_harness.h"
#include "support/screen_text.h"

namespace vantrell {
namespace {

using test_support::PressEnter;
using test_support::RowText;

using DescriptionScreenTest = test_support::FileScreenTest;

TEST_F(DescriptionScreenTest, KeysThatEndTheScreen) {
  struct Case {
    const char* label;
    std::string keys;
    ScanCode ended;
    std::string description;
    bool modified;
  };
  // Each string is a whole visit to the screen, its last character the key that ends it. The
  // modified flag follows the text, not the key: Enter on unchanged text must leave it clear.
  const Case cases[] = {
      {"Esc puts the old text back", "XYZ\x1b", ScanCode::Esc, "Old text", false},
      {"Enter keeps the typed text", " more\r", ScanCode::Enter, "Old text more", true},
      {"Enter without a change", "\r", ScanCode::Enter, "Old text", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LoadedVehicle("CAR", "Old text");
    // Set to some other topic first, or the check below could pass on the value left by the case
    // before.
    app.lastTopic = Topic::FuelAndMileage;
    terminal.Type(c.keys);
    EXPECT_EQ(DescriptionScreen(app), c.ended);
    EXPECT_EQ(app.vehicle.description, c.description);
    EXPECT_EQ(app.vehicle.fileModified, c.modified);
    EXPECT_EQ(app.lastTopic, Topic::Description);
  }
  LoadedVehicle("CAR", "Old text");
  terminal.Type("!");
  // F10 is a scan code, not a character, so it cannot stand in the table's key strings. It keeps
  // the typed text as Enter does.
  terminal.PressScan(ScanCode::F10);
  EXPECT_EQ(DescriptionScreen(app), ScanCode::F10);
  EXPECT_EQ(app.vehicle.description, "Old text!");
  EXPECT_TRUE(app.vehicle.fileModified);
}

TEST_F(DescriptionScreenTest, FileSentenceNamesTheMonthsWithData) {
  struct Case {
    const char* label;
    MonthIndex first;
    MonthIndex last;
    const char* sentence;
  };
  // Months count from 0 at January 1975, so 12 is January 1976 and 479 = 39 x 12 + 11 is December
  // 2014.
  const Case cases[] = {
      {"no data", NO_MONTH, NO_MONTH, "The current file is CAR.  No monthly data has been entered yet."},
      {"one month", 12, 12, "The current file is CAR.  This file currently contains data for Jan. 1976."},
      {"a range", 0, 479, "The current file is CAR.  It contains data from Jan. 1975 to Dec. 2014."},
  };
  for (const Case& c : cases) {
    VehicleData& vehicle = app.vehicle;
    vehicle.fileName = "CAR";
    vehicle.firstDataMonth = c.first;
    vehicle.lastDataMonth = c.last;
    EXPECT_EQ(FileSentence(vehicle), c.sentence) << c.label;
  }
}

TEST_F(DescriptionScreenTest, SentenceIsCentredWithTheFileNameMarked) {
  LoadedVehicle("WAGON", "");
  PressEnter(terminal);
  DescriptionScreen(app);
  const Screen& screen = terminal.frames.at(0);
  const std::string sentence = FileSentence(app.vehicle);
  // Columns count from 1. A sentence of 61 characters starts at (80 - 61) / 2 + 1 = 10 and ends at
  // 70, the odd blank falling on the right.
  const int column = (80 - static_cast<int>(sentence.size())) / 2 + 1;
  EXPECT_EQ(RowText(screen, 1, column, column + static_cast<int>(sentence.size()) - 1), sentence);
  // "The current file is " takes 20 characters, so the five letters of WAGON stand at column + 20
  // to column + 24. Another name length needs another upper bound.
  for (int c = column + 20; c < column + 25; ++c)
    EXPECT_EQ(screen.At(1, c).attr, app.console.scheme.attrFileName) << c;
  EXPECT_EQ(screen.cursorRow, 9);
  EXPECT_EQ(screen.cursorColumn, 21);
}

}  // namespace
}  // namespace vantrell
