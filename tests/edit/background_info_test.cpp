/*
 * Tests the background information form by feeding it whole key scripts and checking the frames,
 * the bells and the vehicle it leaves behind. Run queues the keys, calls BackgroundInfo once and
 * returns the key that ended it; the terminal keeps a frame for each key read, so frame n is the
 * screen just before key n, counted from 0, takes effect. Most of the tests are tables of cases,
 * and they call Reset or WithData before each case because frames, bells and the vehicle are
 * shared state. UnitChangeTest adds a vehicle with data, for which a changed distance or fuel unit
 * makes the form ask a question.
 */
#include "edit/background_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/unit_choices.h"
#include "screen/colour_scheme.h"
#include "screen/screen_library.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"
#include "vehicle/unit_conversion.h"

namespace vantrell {
namespace {

using test_support::RowText;
using Script = test_support::KeyScript;
using test_support::Keys;
using test_support::Scan;
using test_support::Text;

// Months count from January of kFirstYear as 0, so June adds 5, and a step of 12 is a year.
constexpr MonthIndex kJune2010 = (2010 - kFirstYear) * 12 + 5;

// The default units, which the cells show as Miles, US gallons, MPG and $.
const VehicleUnits kUs{};
const VehicleUnits kMetric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};

// From the price to a unit's field: Shift-Tab goes round backwards from the
// price to the currency first.
Script ToCurrency() { return Scan(ScanCode::ShiftTab); }
// The counts are steps back from the price: currency 1, economy 2, fuel 3, distance 4. They hold
// only while the price is active, which is where the form opens, so these helpers come first in a
// script.
Script ToEconomy() { return Scan(ScanCode::ShiftTab, 2); }
Script ToFuel() { return Scan(ScanCode::ShiftTab, 3); }
Script ToDistance() { return Scan(ScanCode::ShiftTab, 4); }
// Escape as a character. The scripts answer the question with this one and leave the form with the
// scan code.
Script EscKey() { return Text("\x1b"); }

// The names in the four unit cells of row 13.
std::vector<std::string> UnitCells(const Screen& screen) {
  // The column ranges leave out the lit margin and the arrows of each cell. Only the left side is
  // trimmed here; blanks after a short name stay until Trimmed cuts them.
  return {TrimLeft(RowText(screen, 13, 12, 21)), TrimLeft(RowText(screen, 13, 29, 44)),
          TrimLeft(RowText(screen, 13, 52, 59)), TrimLeft(RowText(screen, 13, 67, 69))};
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> TrimmedAll(std::vector<std::string> texts) {
  for (std::string& t : texts) t = Trimmed(t);
  return texts;
}

// Stands on the screen only while the question is open, so finding it in a frame tells that the
// form asked.
constexpr const char* kQuestionPrompt = "Press C, K or ESC:";

// 50 characters long: centred in the 65 columns from 8 to 72 it leaves 15 over, 7 of them on the
// left, and so starts in column 15.
constexpr std::string_view kPricePrompt = "Enter the original purchase price of this vehicle:";
constexpr std::string_view kDatePrompt = "Enter the date of purchase of this vehicle:";
constexpr std::string_view kOdometerPrompt = "Enter the odometer value at the date of purchase:";
constexpr std::string_view kDistancePrompt = "Choose the unit of the odometer and the distances driven:";
constexpr std::string_view kFuelPrompt = "Choose the unit the fuel bought is entered in:";
constexpr std::string_view kEconomyPrompt = "Choose how the fuel economy is shown:";
constexpr std::string_view kCurrencyPrompt = "Choose the currency of the amounts, or type its code:";

// Which field a frame shows as active, told by the prompt of row 4.
std::string ActiveField(const Screen& screen) {
  // The prompts are centred and so start in different columns, hence the trim; the blanks after
  // them are why only the start is compared.
  const std::string prompt = TrimLeft(RowText(screen, 4, 8, 72));
  if (prompt.starts_with(kPricePrompt)) return "price";
  if (prompt.starts_with(kDatePrompt)) return "date";
  if (prompt.starts_with(kOdometerPrompt)) return "odometer";
  if (prompt.starts_with(kDistancePrompt)) return "distance";
  if (prompt.starts_with(kFuelPrompt)) return "fuel";
  if (prompt.starts_with(kEconomyPrompt)) return "economy";
  if (prompt.starts_with(kCurrencyPrompt)) return "currency";
  // An unknown prompt is returned with a question mark, so that a failed comparison prints what
  // stood in the row.
  return "?" + prompt;
}

// A new vehicle as the create command leaves it, with the form about to open.
class BackgroundInfoTest : public test_support::AppTest {
 protected:
  void SetUp() override { Reset(); }

  // Also called between the cases of a table, within one test, so it must clear what Run leaves:
  // frames, bells and the vehicle. It does not touch the locale's currency.
  void Reset() {
    terminal.frames.clear();
    terminal.bells = 0;
    app.vehicle = VehicleData{};
    ReadCurrentMonth(app.vehicle, CalendarDate{2010, 6, 15});
    InitNewVehicle(app.vehicle);
    // Needs currentMonth, which comes from the fixed date above, so tests can count on June 2010
    // whatever day they run.
    app.vehicle.purchaseDate = app.vehicle.currentMonth;
    // A topic other than the form's own, so that finding Topic::BackgroundInfo afterwards proves
    // the form has set it.
    app.lastTopic = Topic::FuelAndMileage;
    ApplyColourScheme(true, app.console.scheme);
  }

  // All keys are queued before the form starts, since BackgroundInfo returns only when it is left.
  // A script must therefore end with the key that lets it return: a leaving key or, when the
  // question comes up on leaving, the answer to it. Keys left over fail the test, as the form then
  // ended too early.
  ScanCode Run(const Script& keys) {
    for (const Key& k : keys) terminal.Press(k);
    const ScanCode key = BackgroundInfo(app);
    EXPECT_TRUE(terminal.keys.empty()) << "the form ended before its keys ran out";
    return key;
  }
};

TEST_F(BackgroundInfoTest, ANewVehicleOpensOnThePrice) {
  EXPECT_EQ(Run(Scan(ScanCode::Esc)), ScanCode::Esc);
  // The script has a single key, so frame 0 is the form as it opened, before Esc was handled.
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
  // Columns 10 and 25 lie just outside the box, which spans 11 to 24, so the light must not spill
  // over.
  EXPECT_NE(open.At(9, 10).attr, s.attrMenuBar);
  EXPECT_NE(open.At(9, 25).attr, s.attrMenuBar);
  ScreenImage note;
  // The note's picture is decoded afresh and compared cell by cell with rows 17 to 22 and columns
  // 15 to 66 of the form.
  DecodeScreen(ScreenId::NotePrice, true, note);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 52; ++c) ASSERT_EQ(open.At(16 + r, 14 + c), note.At(r, c)) << r << "," << c;
  // The prompt is centred between columns 8 and 72.
  EXPECT_EQ(RowText(open, 4, 15, 15 + static_cast<int>(kPricePrompt.size()) - 1), kPricePrompt);

  EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo);
  // Opening the form and leaving it with nothing changed must not mark the file, although the
  // topic does change.
  EXPECT_FALSE(app.vehicle.fileModified);
  // terminal.frames holds the past pictures, while app.console.screen is the one left at the end:
  // there the box is back in its plain colour.
  for (int c = 11; c <= 24; ++c) EXPECT_EQ(app.console.screen.At(9, c).attr, s.attrMenu) << c;
  // The units stand in their cells from the start.
  EXPECT_EQ(TrimmedAll(UnitCells(open)), (std::vector<std::string>{"Miles", "US gallons", "MPG", "$"}));
}

TEST_F(BackgroundInfoTest, AUnitCellIsLitWhileItIsChosen) {
  app.vehicle.units = kMetric;
  // The units are set before the form opens, so the cells have to show the vehicle's own units and
  // not the defaults.
  Run(Keys({ToFuel(), Scan(ScanCode::Esc)}));
  // The last frame is the one drawn before the final Esc, with the fuel cell still active.
  const Screen& fuel = terminal.frames.back();
  const ColourScheme& s = app.console.scheme;
  EXPECT_EQ(ActiveField(fuel), "fuel");
  EXPECT_EQ(TrimmedAll(UnitCells(fuel)),
            (std::vector<std::string>{"Kilometres", "Litres", "L/100 km", "EUR"}));
  // The lit part is one column wider on each side than the text, which UnitCells reads from 29 to
  // 44.
  for (int c = 28; c <= 45; ++c) ASSERT_EQ(fuel.At(13, c).attr, s.attrMenuBar) << c;
  EXPECT_NE(fuel.At(13, 27).attr, s.attrMenuBar);  // the arrows stay as drawn
  EXPECT_NE(fuel.At(13, 46).attr, s.attrMenuBar);
  // Column 12 belongs to the distance cell: only the active cell is lit.
  EXPECT_NE(fuel.At(13, 12).attr, s.attrMenuBar);
  ScreenImage note;
  DecodeScreen(ScreenId::NoteFuel, true, note);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 52; ++c) ASSERT_EQ(fuel.At(16 + r, 14 + c), note.At(r, c)) << r << "," << c;
  for (int c = 28; c <= 45; ++c) EXPECT_EQ(app.console.screen.At(13, c).attr, s.attrMenu) << c;
}

// One script with the units it starts from and should end with. The loop also derives from these
// two whether the file must be marked as modified, so a case needs no field for that.
struct StepCase {
  std::string name;
  VehicleUnits start;
  // The currency the locale offers; it extends the list only when the common codes do not have it
  // yet.
  std::string localeCurrency;
  Script keys;
  VehicleUnits expected;
  // Counts the keys refused: steps past either end of a list and characters the field does not
  // take.
  int beeps;
};

// Choices do not wrap round: a step beyond the last or first one beeps and changes nothing. Twelve
// Rights from the dollar sign beep once and end on JPY, so eleven of them moved. With INR from the
// locale there is one more choice, and thirteen Rights again beep once.
TEST_F(BackgroundInfoTest, EachUnitStepsThroughItsChoicesAndStopsAtTheEnds) {
  const VehicleUnits km{DistanceUnit::Kilometres, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, ""};
  // MPG does not go with litres, so choosing litres moves the economy to L/100 km by itself.
  const VehicleUnits litres{DistanceUnit::Miles, FuelUnit::Litres, EconomyUnit::LitresPer100Km, ""};
  const VehicleUnits kmPerLitre{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, ""};
  // Going back from litres to gallons does not bring MPG back: the economy stays at L/100 km,
  // which goes with gallons as well.
  const VehicleUnits imperial{DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::LitresPer100Km,
                              ""};
  const auto withCurrency = [](std::string code) {
    VehicleUnits units;
    units.currency = std::move(code);
    return units;
  };
  // With gallons the economies run MPG, L/100 km, km/L. Three Rights reach km/L and beep once, and
  // the Left after them ends on L/100 km.
  const auto withEconomy = [](EconomyUnit economy) {
    VehicleUnits units;
    units.economy = economy;
    return units;
  };
  // clang-format off
  const std::vector<StepCase> cases = {
      {"distance: Right to km, Right again at the end", kUs, "",
       Keys({ToDistance(), Scan(ScanCode::Right, 2), Scan(ScanCode::Esc)}), km, 1},
      {"distance: Left at miles, the first", kUs, "",
       Keys({ToDistance(), Scan(ScanCode::Left), Scan(ScanCode::Esc)}), kUs, 1},
      {"distance: Up and Down step too", kUs, "",
       Keys({ToDistance(), Scan(ScanCode::Up), Scan(ScanCode::Down), Scan(ScanCode::Up), Scan(ScanCode::Esc)}),
       km, 0},
      {"fuel: to litres takes the economy off MPG; litres is the last", kUs, "",
       Keys({ToFuel(), Scan(ScanCode::Right, 3), Scan(ScanCode::Esc)}), litres, 1},
      {"fuel: back from litres keeps the economy", litres, "",
       Keys({ToFuel(), Scan(ScanCode::Left), Scan(ScanCode::Esc)}), imperial, 0},
      {"economy: all three with gallons", kUs, "",
       Keys({ToEconomy(), Scan(ScanCode::Right, 3), Scan(ScanCode::Left), Scan(ScanCode::Esc)}),
       withEconomy(EconomyUnit::LitresPer100Km), 1},
      {"economy: MPG is skipped for litres", kmPerLitre, "",
       Keys({ToEconomy(), Scan(ScanCode::Left, 2), Scan(ScanCode::Esc)}),
       VehicleUnits{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, ""}, 1},
      {"currency: the dollar sign is the first", kUs, "",
       Keys({ToCurrency(), Scan(ScanCode::Left), Scan(ScanCode::Right, 2), Scan(ScanCode::Esc)}),
       withCurrency("EUR"), 1},
      {"currency: the common codes end in JPY", kUs, "",
       Keys({ToCurrency(), Scan(ScanCode::Right, 12), Scan(ScanCode::Esc)}), withCurrency("JPY"), 1},
      {"currency: the locale's code comes after them", kUs, "INR",
       Keys({ToCurrency(), Scan(ScanCode::Right, 13), Scan(ScanCode::Esc)}), withCurrency("INR"), 1},
      {"currency: the locale's code is not offered twice", kUs, "EUR",
       Keys({ToCurrency(), Scan(ScanCode::Right, 12), Scan(ScanCode::Esc)}), withCurrency("JPY"), 1},
      {"currency: the vehicle's own code is offered after the common ones", withCurrency("XAF"), "INR",
       Keys({ToCurrency(), Scan(ScanCode::Right), Scan(ScanCode::Left, 2), Scan(ScanCode::Right, 2),
             Scan(ScanCode::Esc)}),
       withCurrency("XAF"), 1},
      {"currency: three letters typed, in either case", kUs, "",
       Keys({ToCurrency(), Text("gBp"), Scan(ScanCode::Esc)}), withCurrency("GBP"), 0},
      {"currency: a typed code joins the list", kUs, "",
       Keys({ToCurrency(), Text("INR"), Scan(ScanCode::Left), Scan(ScanCode::Right), Scan(ScanCode::Right),
             Scan(ScanCode::Esc)}),
       withCurrency("INR"), 1},
      {"currency: half a code takes only letters and Backspace", kUs, "",
       Keys({ToCurrency(), Text("X"), Text("\t"), Scan(ScanCode::Right), Scan(ScanCode::Esc),
             Text("\b"), Text("chf"), Scan(ScanCode::Esc)}),
       withCurrency("CHF"), 3},
      {"currency: digits are not a code", kUs, "",
       Keys({ToCurrency(), Text("1"), Scan(ScanCode::Esc)}), kUs, 1},
      {"distance: letters are not taken", kUs, "",
       Keys({ToDistance(), Text("k"), Scan(ScanCode::Esc)}), kUs, 1},
  };
  // clang-format on
  for (const StepCase& c : cases) {
    // Comes first, as it replaces the whole vehicle and with it any units set before.
    Reset();
    app.vehicle.units = c.start;
    // Set for every case, even to nothing, because Reset leaves the locale alone and a code from
    // one case would otherwise be offered in the next.
    app.world.locale.currency = c.localeCurrency;
    Run(c.keys);
    EXPECT_EQ(app.vehicle.units, c.expected) << c.name;
    EXPECT_EQ(UnitsWords(app.vehicle.units), UnitsWords(c.expected)) << c.name;
    // Half a code gives three beeps: after "X" the Tab, the Right and the Esc are each refused,
    // and the form goes on until Backspace and "chf" make a whole code.
    EXPECT_EQ(terminal.bells, c.beeps) << c.name;
    // Without data nothing needs asking; a change marks the file.
    for (const Screen& frame : terminal.frames) {
      EXPECT_FALSE(test_support::ScreenContains(frame, kQuestionPrompt)) << c.name;
    }
    // Only the outcome counts, not the steps: the XAF case moves two choices away and two back,
    // and the file must stay unmarked.
    EXPECT_EQ(app.vehicle.fileModified, !(c.expected == c.start)) << c.name;
    EXPECT_EQ(TrimmedAll(UnitCells(app.console.screen)),
              (std::vector<std::string>{
                  ChoiceName(c.expected, UnitChoice::Distance), ChoiceName(c.expected, UnitChoice::Fuel),
                  ChoiceName(c.expected, UnitChoice::Economy), ChoiceName(c.expected, UnitChoice::Currency)}))
        << c.name;
  }
}

// With two letters typed the first Esc does not leave the form. Two Backspaces empty the entry,
// and only then does the second Esc end it.
TEST_F(BackgroundInfoTest, AHalfTypedCodeShowsInTheCurrencyCell) {
  Run(Keys({ToCurrency(), Text("se"), Scan(ScanCode::Esc), Text("\b\b"), Scan(ScanCode::Esc)}));
  // Frame 0 is the price and frame 1 the currency; each letter then adds one, so frame 3 shows
  // both, in capitals though typed small.
  EXPECT_EQ(Trimmed(UnitCells(terminal.frames.at(3))[3]), "SE");
  // With the letters deleted the cell shows the vehicle's currency again, and the units below are
  // unchanged.
  EXPECT_EQ(Trimmed(UnitCells(terminal.frames.back())[3]), "$");
  EXPECT_EQ(app.vehicle.units, kUs);
}

// A vehicle with a reading, fuel and a purchase odometer: a change of its
// distance or fuel unit asks.
class UnitChangeTest : public BackgroundInfoTest {
 protected:
  // The month after the purchase, so that its distance is measured from the purchase odometer.
  static constexpr MonthIndex kMonth = kJune2010 + 1;
  // Calls Reset itself, so it can stand at the start of a case or in the middle of a test; frames
  // from an earlier Run are gone afterwards.
  void WithData() {
    Reset();
    VehicleData& v = app.vehicle;
    // Odometer values are kept in tenths: 50000 is 5000.0 miles, and the month's 100000 is
    // 10000.0.
    v.purchaseOdometer = 50000;
    v.months[kMonth].odometer = 100000;
    v.months[kMonth].gallons = 10;
    v.months[kMonth].expense[0] = 4500;
    // Fills the totals from the values above. Without it a case that changes nothing would find no
    // distance driven to compare.
    RecomputeAll(v);
  }
  // Searches the frames and not the final screen, because the question is closed again by the time
  // the form returns.
  bool Asked() const {
    for (const Screen& frame : terminal.frames)
      if (test_support::ScreenContains(frame, kQuestionPrompt)) return true;
    return false;
  }
  // Returns the first frame with the question, or null when there was none. The pointer goes into
  // terminal.frames, so it must not be used after the next Reset or WithData.
  const Screen* Question() const {
    for (const Screen& frame : terminal.frames)
      if (test_support::ScreenContains(frame, kQuestionPrompt)) return &frame;
    return nullptr;
  }
};

// The numbers expected after the form is left, in the units it then has. They are equal to those
// of WithData unless the answer was to convert.
struct QuestionCase {
  std::string name;
  Script keys;
  bool asked;
  VehicleUnits units;
  std::int32_t purchaseOdometer;
  std::int32_t odometer;
  std::int32_t fuel;
  bool modified;
};

// Starts at the price, like ToDistance, and ends in the fuel cell. One Right gives kilometres, Tab
// goes on to the fuel, and two Rights pass imperial gallons and reach litres.
Script ToMetric() {
  return Keys({ToDistance(), Scan(ScanCode::Right), Text("\t"), Scan(ScanCode::Right, 2)});
}

// The question comes when the group of unit cells is left, either for another field or by closing
// the form, and not at each step. Converting 50000 tenths of a mile by 1.609344 gives 80467.2,
// stored as 80467; 100000 becomes 160934, and 10 US gallons at 3.785 litres make 37.85, stored as
// 38.
TEST_F(UnitChangeTest, ChangingTheUnitsOfDataAsksToConvertOrKeepTheNumbers) {
  // The economy is part of the result although ToMetric never visits its cell: choosing litres has
  // moved it off MPG.
  const VehicleUnits metricDollars{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km,
                                   ""};
  // clang-format off
  const std::vector<QuestionCase> cases = {
      {"C converts every distance and the fuel", Keys({ToMetric(), Scan(ScanCode::Esc), Text("c")}), true,
       metricDollars, 80467, 160934, 38, true},
      {"K keeps the numbers", Keys({ToMetric(), Scan(ScanCode::F10), Text("K")}), true,
       metricDollars, 50000, 100000, 10, true},
      {"Esc keeps the old units", Keys({ToMetric(), Scan(ScanCode::Esc), EscKey()}), true,
       kUs, 50000, 100000, 10, false},
      {"other keys are not an answer", Keys({ToMetric(), Scan(ScanCode::Esc), Text("yn\r"), Text("k")}), true,
       metricDollars, 50000, 100000, 10, true},
      {"asked when the units are left for the price, once for all of them",
       Keys({ToMetric(), Text("\t\t\t"), Text("c"), Scan(ScanCode::Esc)}), true,
       metricDollars, 80467, 160934, 38, true},
      {"asked when the units are left for the odometer",
       Keys({ToDistance(), Scan(ScanCode::Right), Scan(ScanCode::ShiftTab), Text("c"), Scan(ScanCode::Esc)}), true,
       VehicleUnits{DistanceUnit::Kilometres, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, ""}, 80467,
       160934, 10, true},
      {"not asked while moving among the units",
       Keys({ToDistance(), Scan(ScanCode::Right), Text("\t"), Scan(ScanCode::ShiftTab),
             Scan(ScanCode::Left), Scan(ScanCode::Esc)}), false,
       kUs, 50000, 100000, 10, false},
      {"a currency alone only changes the label", Keys({ToCurrency(), Text("EUR"), Scan(ScanCode::Esc)}), false,
       VehicleUnits{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "EUR"}, 50000, 100000,
       10, true},
      {"an economy alone changes no value", Keys({ToEconomy(), Scan(ScanCode::Right), Scan(ScanCode::Esc)}), false,
       VehicleUnits{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::LitresPer100Km, ""}, 50000, 100000,
       10, true},
  };
  // clang-format on
  for (const QuestionCase& c : cases) {
    WithData();
    Run(c.keys);
    const VehicleData& v = app.vehicle;
    // An economy or currency change alone must not ask, since no stored number depends on it;
    // neither must a unit that was stepped on and back before the cells were left.
    EXPECT_EQ(Asked(), c.asked) << c.name;
    EXPECT_EQ(v.units, c.units) << c.name;
    EXPECT_EQ(v.purchaseOdometer, c.purchaseOdometer) << c.name;
    EXPECT_EQ(v.months[kMonth].odometer, c.odometer) << c.name;
    // When only the distance is changed the fuel stays at 10, even with C: a conversion covers
    // just the units that differ.
    EXPECT_EQ(v.months[kMonth].gallons, c.fuel) << c.name;
    EXPECT_EQ(v.months[kMonth].expense[0], 4500) << c.name;  // money is never converted
    // Keeping the numbers still marks the file, because the units themselves have changed; only
    // the cancelled and the undone change leave it unmarked.
    EXPECT_EQ(v.fileModified, c.modified) << c.name;
    // The month is measured again in the units it now has.
    EXPECT_EQ(v.totals[kMonth].milesDriven, c.odometer - c.purchaseOdometer) << c.name;
    // The form shows what the vehicle now has, the odometer too.
    EXPECT_EQ(TrimmedAll(UnitCells(app.console.screen)),
              (std::vector<std::string>{
                  ChoiceName(c.units, UnitChoice::Distance), ChoiceName(c.units, UnitChoice::Fuel),
                  ChoiceName(c.units, UnitChoice::Economy), ChoiceName(c.units, UnitChoice::Currency)}))
        << c.name;
    // After a conversion the odometer cell has to be drawn again: 80467 in tenths is 8046.7
    // kilometres, where 5000.0 miles stood before.
    EXPECT_EQ(RowText(app.console.screen, 9, 59, 67), FormatNumber(c.purchaseOdometer, 10, kMilesMask))
        << c.name;
  }
}

TEST_F(UnitChangeTest, TheQuestionNamesTheChange) {
  WithData();
  // Any answer would do here, as the text is read from the frame in which the question waits; K
  // closes it and lets the form end.
  Run(Keys({ToMetric(), Scan(ScanCode::Esc), Text("k")}));
  const Screen* question = Question();
  // Asserted, not just expected, because the lines below read through the pointer.
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(
      test_support::ScreenContains(*question, "Change from Miles, US gallons to Kilometres, Litres?"));
  EXPECT_TRUE(
      test_support::ScreenContains(*question, "C converts the distances and fuel, K keeps their numbers."));
  EXPECT_TRUE(test_support::ScreenContains(*question, "ESC leaves the units as they were."));
  // Closed again, the form is whole under it.
  EXPECT_FALSE(test_support::ScreenContains(app.console.screen, kQuestionPrompt));
  // The form's title is looked for in the final screen, to show that closing the question did not
  // wipe what was around it.
  EXPECT_TRUE(test_support::ScreenContains(app.console.screen, "Background Information"));

  // A second run with the fuel alone changed: both lines must then name only the fuel and leave
  // the distances out. WithData drops the first run's frames, so Question is asked again and the
  // old pointer is not reused.
  WithData();
  Run(Keys({ToFuel(), Scan(ScanCode::Right), Scan(ScanCode::Esc), Text("k")}));
  ASSERT_NE(Question(), nullptr);
  EXPECT_TRUE(test_support::ScreenContains(*Question(), "Change from US gallons to Imperial gallons?"));
  EXPECT_TRUE(test_support::ScreenContains(*Question(), "C converts the fuel, K keeps their numbers."));
}

// Refusing the question undoes the change but not the move: Shift-Tab from the distance still ends
// in the odometer. The Tab after it returns to the distance, and since nothing differs any more
// the last Esc leaves without asking again.
TEST_F(UnitChangeTest, ACancelledChangePutsTheVehiclesUnitsBackInTheCells) {
  WithData();
  Run(Keys({ToDistance(), Scan(ScanCode::Right), Scan(ScanCode::ShiftTab), EscKey(), Text("\t"),
            Scan(ScanCode::Esc)}));
  // Back in the odometer, then on to the distance: it shows miles again.
  EXPECT_EQ(ActiveField(terminal.frames.back()), "distance");
  // The cell must have dropped the refused choice as well; comparing the vehicle alone would not
  // show a stale name on the form.
  EXPECT_EQ(Trimmed(UnitCells(terminal.frames.back())[0]), "Miles");
  EXPECT_EQ(app.vehicle.units, kUs);
  EXPECT_FALSE(app.vehicle.fileModified);
}

// A walk through the form. The list of fields has one entry for each key, the last being the field
// in which the leaving key was pressed.
struct NavigationCase {
  std::string name;
  Script keys;
  std::vector<std::string> fields;  // the active field as each key is read
  ScanCode leavingKey;
  int beeps = 0;
};

// The cycle is price, date, odometer, distance, fuel, economy, currency and back to the price. Tab
// stops twice in the date, on the month and on the year, while Enter passes it in one step. Left
// and Right leave the price or the odometer only as the first key there; once something is typed
// they move within the number.
TEST_F(BackgroundInfoTest, FieldsAreVisitedInACycle) {
  // clang-format off
  const std::vector<NavigationCase> cases = {
      {"Tab goes round, through both parts of the date and the units",
       Keys({Text("\t\t\t\t\t\t\t\t\t"), Scan(ScanCode::Esc)}),
       {"price", "date", "date", "odometer", "distance", "fuel", "economy", "currency", "price", "date"},
       ScanCode::Esc},
      {"Enter steps to the next field", Keys({Text("\r\r\r\r\r\r\r"), Scan(ScanCode::F10)}),
       {"price", "date", "odometer", "distance", "fuel", "economy", "currency", "price"}, ScanCode::F10},
      {"Shift-Tab from the price goes to the currency, and back through the units",
       Keys({Scan(ScanCode::ShiftTab, 5), Scan(ScanCode::F6)}),
       {"price", "currency", "economy", "fuel", "distance", "odometer"}, ScanCode::F6},
      {"Right first on the odometer goes to the distance, where Left steps and beeps at miles",
       Keys({Text("\r\r"), Scan(ScanCode::Right), Scan(ScanCode::Left), Scan(ScanCode::F4)}),
       {"price", "date", "odometer", "distance", "distance"}, ScanCode::F4, 1},
      {"Right first on the price opens the date", Keys({Scan(ScanCode::Right), Scan(ScanCode::F4)}),
       {"price", "date"}, ScanCode::F4},
      {"Left first on the odometer opens the date", Keys({Text("\r\r"), Scan(ScanCode::Left),
                                                          Scan(ScanCode::Left), Scan(ScanCode::Esc)}),
       {"price", "date", "odometer", "date", "date"}, ScanCode::Esc},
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
    // Comparing the whole list at once also checks the number of keys read, since each of them
    // left one frame.
    for (const Screen& frame : terminal.frames) seen.push_back(ActiveField(frame));
    EXPECT_EQ(seen, c.fields) << c.name;
    // BackgroundInfo hands back the key that ended it, so Esc, F10, F6 and F4 must each come out
    // as they went in.
    EXPECT_EQ(key, c.leavingKey) << c.name;
    EXPECT_EQ(terminal.bells, c.beeps) << c.name;
  }
}

// Frames: 0 the price, 1 the month, 2 the year, 3 the odometer, 4 the year again. Going right, the
// date is entered at its month; coming back with Left, at its year.
TEST_F(BackgroundInfoTest, TheDateOpensOnThePartItWasEnteredFrom) {
  Run(Keys({Scan(ScanCode::Right), Scan(ScanCode::Right), Scan(ScanCode::Right), Scan(ScanCode::Left),
            Scan(ScanCode::Esc)}));
  const ColourScheme& s = app.console.scheme;
  // Entered with Right: the month part is lit.
  EXPECT_EQ(terminal.frames.at(1).At(9, 31).attr, s.attrMenuBar);
  // Only one part of the date is lit at a time, so the other is tested too.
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
  // Frame 2 is left out, as it is still in the date. Frame 4 shows that the date's note returns
  // after that of the odometer.
  for (const auto& [frame, screen] : notes) {
    ScreenImage note;
    DecodeScreen(screen, true, note);
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 52; ++c)
        ASSERT_EQ(terminal.frames.at(frame).At(16 + r, 14 + c), note.At(r, c))
            << "frame " << frame << " at " << r << "," << c;
  }
}

// What the form stores for a script. Only the price can be given a start value; date and odometer
// start as Reset leaves them, June 2010 and 0.
struct ValueCase {
  std::string name;
  std::int32_t price;
  Script keys;
  std::int32_t expectedPrice;
  MonthIndex expectedDate;
  std::int32_t expectedOdometer;
  bool modified;
};

// Amounts are kept in hundredths, so "12345.67" is stored as 1234567, and the odometer in tenths,
// so "15000" becomes 150000. An emptied price is stored as NO_VALUE and not as 0. In the date, Up
// on the month adds 1 to the index and Down on the year takes 12 off.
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
      {"an odometer", NO_VALUE, Keys({Text("\r\r"), Text("15000"), Scan(ScanCode::F10)}),
       NO_VALUE, kJune2010, 150000, true},
  };
  // clang-format on
  for (const ValueCase& c : cases) {
    Reset();
    // Must follow Reset, which would overwrite it, and come before Run, since the form shows the
    // price as soon as it opens.
    app.vehicle.purchasePrice = c.price;
    Run(c.keys);
    const VehicleData& v = app.vehicle;
    EXPECT_EQ(v.purchasePrice, c.expectedPrice) << c.name;
    EXPECT_EQ(v.purchaseDate, c.expectedDate) << c.name;
    EXPECT_EQ(v.purchaseOdometer, c.expectedOdometer) << c.name;
    // Stepping the date two months on and two back leaves the file unmarked, as does passing
    // through the fields with Enter: the values are compared, not the keys.
    EXPECT_EQ(v.fileModified, c.modified) << c.name;
    EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo) << c.name;
  }
}

// Says whether the first month with any data also has the first odometer reading, or whether that
// comes two months later.
struct MilesCase {
  std::string name;
  bool odometerInFirstDataMonth;
};

// A new purchase odometer changes the distance of the first reading, wherever that stands. The
// second case guards against updating just the first month with data, which there holds only an
// expense.
TEST_F(BackgroundInfoTest, LeavingMeasuresTheFirstReadingFromTheNewPurchaseOdometer) {
  const std::vector<MilesCase> cases = {
      {"the first month with data holds the reading", true},
      {"the reading comes in a later month", false},
  };
  for (const MilesCase& c : cases) {
    Reset();
    // Stays valid through Run and shows what the form changed, as it refers to the vehicle itself.
    VehicleData& v = app.vehicle;
    const MonthIndex first = kJune2010 + 1;
    // July 2010 in the first case, September in the second, with the months between left empty.
    const MonthIndex reading = c.odometerInFirstDataMonth ? first : first + 2;
    v.months[first].expense[0] = 1000;
    v.months[reading].odometer = 158200;
    v.months[reading + 1].odometer = 158500;
    RecomputeAll(v);
    // Before the form runs the purchase odometer is 0, so the whole reading counts as driven. This
    // makes sure the later value comes from the form.
    ASSERT_EQ(v.totals[reading].milesDriven, 158200) << c.name;
    Run(Keys({Text("\r\r"), Text("15000"), Scan(ScanCode::F10)}));
    // 158200 less the new 150000 is 8200 tenths, or 820.0 miles.
    EXPECT_EQ(v.totals[reading].milesDriven, 8200) << c.name;
    // The next month is measured from the reading before it, 158500 less 158200, so the purchase
    // odometer must not affect it.
    EXPECT_EQ(v.totals[reading + 1].milesDriven, 300) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
