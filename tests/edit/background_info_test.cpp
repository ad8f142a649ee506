#include "edit/background_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/colour_scheme.h"
#include "screen/screen_library.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;
using Script = test_support::KeyScript;
using test_support::Keys;
using test_support::Scan;
using test_support::Text;

constexpr MonthIndex kJune2010 = (2010 - kFirstYear) * 12 + 5;

constexpr std::string_view kPricePrompt = "Enter the original purchase price of this vehicle:";
constexpr std::string_view kDatePrompt = "Enter the date of purchase of this vehicle:";
constexpr std::string_view kOdometerPrompt = "Enter the odometer value at the date of purchase:";

// Which field a frame shows as active, told by the prompt of row 4.
std::string ActiveField(const Screen& screen) {
  const std::string prompt = TrimLeft(RowText(screen, 4, 8, 72));
  if (prompt.starts_with(kPricePrompt)) return "price";
  if (prompt.starts_with(kDatePrompt)) return "date";
  if (prompt.starts_with(kOdometerPrompt)) return "odometer";
  return "?" + prompt;
}

// A new vehicle as the create command leaves it, with the form about to open.
class BackgroundInfoTest : public test_support::AppTest {
 protected:
  void SetUp() override { Reset(); }

  void Reset() {
    terminal.frames.clear();
    terminal.bells = 0;
    app.vehicle = VehicleData{};
    ReadCurrentMonth(app.vehicle, CalendarDate{2010, 6, 15});
    InitNewVehicle(app.vehicle);
    app.vehicle.purchaseDate = app.vehicle.currentMonth;
    app.lastTopic = Topic::FuelAndMileage;
    ApplyColourScheme(true, app.console.scheme);
  }

  ScanCode Run(const Script& keys) {
    for (const Key& k : keys) terminal.Press(k);
    const ScanCode key = BackgroundInfo(app);
    EXPECT_TRUE(terminal.keys.empty()) << "the form ended before its keys ran out";
    return key;
  }
};

TEST_F(BackgroundInfoTest, ANewVehicleOpensOnThePrice) {
  EXPECT_EQ(Run(Scan(ScanCode::Esc)), ScanCode::Esc);
  const Screen& open = terminal.frames.at(0);
  const ColourScheme& s = app.console.scheme;
  EXPECT_EQ(ActiveField(open), "price");
  EXPECT_EQ(RowText(open, 9, 13, 22), "          ");
  EXPECT_EQ(RowText(open, 9, 31, 34), "June");
  EXPECT_EQ(RowText(open, 9, 43, 46), "2010");
  EXPECT_EQ(RowText(open, 9, 59, 67), "      0.0");
  // The price box is lit as a whole while its field is edited.
  for (int r = 8; r <= 10; ++r)
    for (int c = 11; c <= 24; ++c) ASSERT_EQ(open.At(r, c).attr, s.attrMenuBar) << r << "," << c;
  EXPECT_NE(open.At(9, 10).attr, s.attrMenuBar);
  EXPECT_NE(open.At(9, 25).attr, s.attrMenuBar);
  ScreenImage note;
  DecodeScreen(ScreenId::NotePrice, true, note);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 52; ++c) ASSERT_EQ(open.At(15 + r, 14 + c), note.At(r, c)) << r << "," << c;
  // The prompt is centred between columns 8 and 72.
  EXPECT_EQ(RowText(open, 4, 15, 15 + static_cast<int>(kPricePrompt.size()) - 1), kPricePrompt);

  EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo);
  EXPECT_FALSE(app.vehicle.fileModified);
  for (int c = 11; c <= 24; ++c) EXPECT_EQ(app.console.screen.At(9, c).attr, s.attrMenu) << c;
}

struct NavigationCase {
  std::string name;
  Script keys;
  std::vector<std::string> fields;  // the active field as each key is read
  ScanCode leavingKey;
  int beeps = 0;
};

TEST_F(BackgroundInfoTest, FieldsAreVisitedInACycle) {
  // clang-format off
  const std::vector<NavigationCase> cases = {
      {"Tab goes round, through both parts of the date",
       Keys({Text("\t\t\t\t\t"), Scan(ScanCode::Esc)}),
       {"price", "date", "date", "odometer", "price", "date"}, ScanCode::Esc},
      {"Enter steps to the next field", Keys({Text("\r\r\r"), Scan(ScanCode::F10)}),
       {"price", "date", "odometer", "price"}, ScanCode::F10},
      {"Shift-Tab from the price goes to the odometer", Keys({Scan(ScanCode::ShiftTab), Scan(ScanCode::F6)}),
       {"price", "odometer"}, ScanCode::F6},
      {"Right first on the price opens the date", Keys({Scan(ScanCode::Right), Scan(ScanCode::F4)}),
       {"price", "date"}, ScanCode::F4},
      {"Left first on the odometer opens the date", Keys({Scan(ScanCode::ShiftTab), Scan(ScanCode::Left),
                                                          Scan(ScanCode::Left), Scan(ScanCode::Esc)}),
       {"price", "odometer", "date", "date"}, ScanCode::Esc},
      {"after typing Left moves inside the number and beeps at its start",
       Keys({Text("12"), Scan(ScanCode::Left, 8), Text("\t"), Scan(ScanCode::Esc)}),
       {"price", "price", "price", "price", "price", "price", "price", "price", "price", "price",
        "price", "date"},
       ScanCode::Esc, 1},
  };
  // clang-format on
  for (const NavigationCase& c : cases) {
    Reset();
    const ScanCode key = Run(c.keys);
    std::vector<std::string> seen;
    for (const Screen& frame : terminal.frames) seen.push_back(ActiveField(frame));
    EXPECT_EQ(seen, c.fields) << c.name;
    EXPECT_EQ(key, c.leavingKey) << c.name;
    EXPECT_EQ(terminal.bells, c.beeps) << c.name;
  }
}

TEST_F(BackgroundInfoTest, TheDateOpensOnThePartItWasEnteredFrom) {
  Run(Keys({Scan(ScanCode::Right), Scan(ScanCode::Right), Scan(ScanCode::Right), Scan(ScanCode::Left),
            Scan(ScanCode::Esc)}));
  const ColourScheme& s = app.console.scheme;
  // Entered with Right: the month part is lit.
  EXPECT_EQ(terminal.frames.at(1).At(9, 31).attr, s.attrMenuBar);
  EXPECT_NE(terminal.frames.at(1).At(9, 43).attr, s.attrMenuBar);
  // Entered back from the odometer with Left: the year part is lit.
  EXPECT_EQ(ActiveField(terminal.frames.at(4)), "date");
  EXPECT_EQ(terminal.frames.at(4).At(9, 43).attr, s.attrMenuBar);
  EXPECT_NE(terminal.frames.at(4).At(9, 31).attr, s.attrMenuBar);
  // While the date is edited the price box is plain again.
  EXPECT_EQ(terminal.frames.at(1).At(9, 13).attr, s.attrMenu);
  // Each field brings its own note into the box.
  const std::vector<std::pair<int, ScreenId>> notes = {{0, ScreenId::NotePrice},
                                                       {1, ScreenId::NoteDate},
                                                       {3, ScreenId::NoteOdometer},
                                                       {4, ScreenId::NoteDate}};
  for (const auto& [frame, screen] : notes) {
    ScreenImage note;
    DecodeScreen(screen, true, note);
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 52; ++c)
        ASSERT_EQ(terminal.frames.at(frame).At(15 + r, 14 + c), note.At(r, c))
            << "frame " << frame << " at " << r << "," << c;
  }
}

struct ValueCase {
  std::string name;
  std::int32_t price;
  Script keys;
  std::int32_t expectedPrice;
  MonthIndex expectedDate;
  std::int32_t expectedOdometer;
  bool modified;
};

TEST_F(BackgroundInfoTest, ValuesAreStoredAsTheFieldsAreLeft) {
  // clang-format off
  const std::vector<ValueCase> cases = {
      {"a typed price", NO_VALUE, Keys({Text("12345.67"), Scan(ScanCode::Esc)}), 1234567, kJune2010, 0,
       true},
      {"Backspace empties the price", 500000, Keys({Scan(ScanCode::End), Text("\b\b\b\b\b\b\b\b\b"),
                                                   Scan(ScanCode::F10)}),
       NO_VALUE, kJune2010, 0, true},
      {"a month stepped on", NO_VALUE, Keys({Text("\r"), Scan(ScanCode::Up), Text("\r"),
                                             Scan(ScanCode::Esc)}),
       NO_VALUE, kJune2010 + 1, 0, true},
      {"a year stepped back", NO_VALUE, Keys({Text("\r"), Text("\t"), Scan(ScanCode::Down),
                                              Scan(ScanCode::F6)}),
       NO_VALUE, kJune2010 - 12, 0, true},
      // The form has no cancel: Esc in the date keeps what was stepped to.
      {"a month stepped on, then Esc in the date", NO_VALUE,
       Keys({Text("\r"), Scan(ScanCode::Up), Scan(ScanCode::Esc)}), NO_VALUE, kJune2010 + 1, 0, true},
      {"a year stepped back, then Esc in the date", NO_VALUE,
       Keys({Text("\r"), Text("\t"), Scan(ScanCode::Down), Scan(ScanCode::Esc)}), NO_VALUE, kJune2010 - 12,
       0, true},
      {"a date stepped forward and back", NO_VALUE,
       Keys({Text("\r"), Scan(ScanCode::Up, 2), Scan(ScanCode::Down, 2), Text("\r"), Scan(ScanCode::Esc)}),
       NO_VALUE, kJune2010, 0, false},
      {"fields left untouched", 250000, Keys({Text("\r\r\r"), Scan(ScanCode::Esc)}), 250000, kJune2010,
       0, false},
      {"an odometer", NO_VALUE, Keys({Scan(ScanCode::ShiftTab), Text("15000"), Scan(ScanCode::F10)}),
       NO_VALUE, kJune2010, 150000, true},
  };
  // clang-format on
  for (const ValueCase& c : cases) {
    Reset();
    app.vehicle.purchasePrice = c.price;
    Run(c.keys);
    const VehicleData& v = app.vehicle;
    EXPECT_EQ(v.purchasePrice, c.expectedPrice) << c.name;
    EXPECT_EQ(v.purchaseDate, c.expectedDate) << c.name;
    EXPECT_EQ(v.purchaseOdometer, c.expectedOdometer) << c.name;
    EXPECT_EQ(v.fileModified, c.modified) << c.name;
    EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo) << c.name;
  }
}

struct MilesCase {
  std::string name;
  bool odometerInFirstDataMonth;
};

TEST_F(BackgroundInfoTest, LeavingMeasuresTheFirstReadingFromTheNewPurchaseOdometer) {
  const std::vector<MilesCase> cases = {
      {"the first month with data holds the reading", true},
      {"the reading comes in a later month", false},
  };
  for (const MilesCase& c : cases) {
    Reset();
    VehicleData& v = app.vehicle;
    const MonthIndex first = kJune2010 + 1;
    const MonthIndex reading = c.odometerInFirstDataMonth ? first : first + 2;
    v.months[first].expense[0] = 1000;
    v.months[reading].odometer = 158200;
    v.months[reading + 1].odometer = 158500;
    RecomputeAll(v);
    ASSERT_EQ(v.totals[reading].milesDriven, 158200) << c.name;
    Run(Keys({Scan(ScanCode::ShiftTab), Text("15000"), Scan(ScanCode::F10)}));
    EXPECT_EQ(v.totals[reading].milesDriven, 8200) << c.name;
    EXPECT_EQ(v.totals[reading + 1].milesDriven, 300) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
