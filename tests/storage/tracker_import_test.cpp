// The readers of other trackers' exports and the totalling of their
// records into months, on the example files of each format and on small
// texts that each break one rule.
#include "storage/tracker_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "storage/tracker_categories.h"
#include "storage/tracker_format_detect.h"
#include "support/month_index.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

std::string Example(const std::string& name) {
  // Binary mode keeps the line ends as they are in the file, which matters because the readers
  // take LF, CR LF and a lone CR. A file that cannot be opened is recorded as a failure, and the
  // function still goes on and returns an empty text.
  std::ifstream in(std::string(VANTRELL_FIXTURES) + "/tracker-exports/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

CategoryNames DefaultNames() {
  // The names come from a newly initialised vehicle and not from a list typed here, so imports run
  // against the defaults a new vehicle has. The positions in Category, though, are set by hand and
  // must be changed together with those defaults.
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  return vehicle->categoryNames;
}

// The default categories by position, less one.
enum Category {
  kFuel = 0,
  kOil = 1,
  kCleaning = 4,
  kWheelTire = 6,
  kMiscService = 8,
  // Messages count categories from 1: this position, 11, is the "category 12 by default" in the
  // refusal checked further down.
  kParking = 11,
  kInsurance = 14,
  kRegistration = 15,
  kInspection = 16
};

struct ImportRun {
  // This decides which of the other two means something: the tests read result after a success and
  // fault after a failure, and ExpectMonths prints fault when a run should have succeeded and did
  // not.
  bool ok = false;
  TrackerImport result;
  ExportFault fault;
};

ImportRun Import(const std::vector<std::string>& texts, const TrackerImportRequest& request = {},
                 const CategoryNames& names = DefaultNames()) {
  // The views borrow from texts, which for a call such as Import({text}) is a temporary that ends
  // with the calling statement. The tests read vehicle names, labels and messages from the
  // returned run after that, so result and fault must own their text.
  std::vector<std::string_view> views(texts.begin(), texts.end());
  ImportRun run;
  run.ok = ImportTrackerExport(views, request, names, run.result, run.fault);
  return run;
}

TrackerImportRequest Units(ExportDistanceUnit distance, ExportVolumeUnit volume) {
  // Date order, decimal comma, currency and vehicle name stay as a default request has them. A
  // test that needs one of them sets it on the returned copy.
  TrackerImportRequest request;
  request.options.distance = distance;
  request.options.volume = volume;
  return request;
}

VehicleUnits UnitsOf(const std::string& words) {
  const UnitsReading reading = ReadUnitsWords(words);
  EXPECT_TRUE(reading.units) << words;
  // Words that cannot be read fail the test, but value_or keeps the helper from reading an empty
  // optional and lets the test run on with default units.
  return reading.units.value_or(VehicleUnits{});
}

// Into an existing vehicle in miles and US gallons whose money is in euros.
TrackerImportRequest UnitsIntoEuros(ExportDistanceUnit distance, ExportVolumeUnit volume) {
  TrackerImportRequest request = Units(distance, volume);
  // The texts used with this request carry "EUR", and amounts in another currency than the
  // vehicle's are refused, so the vehicle has to be in euros for the figures to be taken.
  request.units = ImportUnits::Existing(UnitsOf("mi gal MPG EUR"));
  return request;
}

// A month as worked out by hand: odometer in tenths of a mile, gallons, and
// the money of each category the records reach.
struct ExpectedMonth {
  MonthIndex month;
  std::int32_t odometer;
  std::int32_t gallons;
  // A category missing from the map is expected to hold NO_VALUE and not 0, so a cost that lands
  // in the wrong category fails twice: once where it is missing and once where it turned up.
  std::map<int, std::int32_t> cents;
};

void ExpectMonths(const ImportRun& run, const std::vector<ExpectedMonth>& expected, const std::string& name) {
  // ASSERT returns from this helper and not from the calling test, so a caller that goes on to
  // read run does so even after a failed import. The order matters: result is worth reading only
  // when ok is true, and months[i] is valid only once the sizes agree.
  ASSERT_TRUE(run.ok) << name << ": line " << run.fault.line << ", column " << run.fault.column << ": "
                      << run.fault.what;
  const std::vector<ImportedMonth>& months = run.result.months.months;
  ASSERT_EQ(months.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ImportedMonth& got = months[i];
    const ExpectedMonth& want = expected[i];
    EXPECT_EQ(got.month, want.month) << name << " month " << i;
    EXPECT_EQ(got.odometer, want.odometer) << name << " month " << i;
    EXPECT_EQ(got.gallons, want.gallons) << name << " month " << i;
    for (int k = 0; k < kCategoryCount; ++k) {
      const auto found = want.cents.find(k);
      EXPECT_EQ(got.expense[static_cast<std::size_t>(k)],
                found == want.cents.end() ? NO_VALUE : found->second)
          << name << " month " << i << ", category " << k + 1;
    }
  }
}

const MonthIndex kMarch = Month(2024, 3);
const MonthIndex kApril = Month(2024, 4);
const MonthIndex kMay = Month(2024, 5);

// The fill-ups of the examples in miles and US gallons: 28.992, 21.08 and
// 21.26 gallons, rounded as a running total 29, 50 and 71.
TEST(TrackerImportTest, ExamplesInMilesImportIntoTheMonthsWorkedOutByHand) {
  const TrackerImportRequest milesAndGallons = Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons);
  TrackerImportRequest ranger = milesAndGallons;
  ranger.vehicleName = "Ranger";
  struct Case {
    const char* name;
    std::vector<std::string> files;
    TrackerImportRequest request;
    std::vector<ExpectedMonth> months;
  };
  // A month's gallons are the step of the rounded running total: 29, then 50 - 29 = 21, then 71 -
  // 50 = 21. The odometer can come from records other than fill-ups, which is why May is 431300
  // from fuel alone and 431900 with the four files together. The acar April cost of 1,229.10
  // equals the 25.00 and 1,204.10 that the four files put under two categories.
  const Case cases[] = {
      {"lubelogger fuel",
       {"lubelogger-fuel.csv"},
       milesAndGallons,
       {{kMarch, 418700, 29, {{kFuel, 9997}}},
        {kApril, 425020, 21, {{kFuel, 7521}}},
        {kMay, 431300, 21, {{kFuel, 7681}}}}},
      // The odometer file reads 41,905 on 31 March, past the last fill-up;
      // the service and tax costs go by their descriptions.
      {"lubelogger, all four files",
       {"lubelogger-fuel.csv", "lubelogger-service.csv", "lubelogger-tax.csv", "lubelogger-odometer.csv"},
       milesAndGallons,
       {{kMarch, 419050, 29, {{kFuel, 9997}, {kOil, 4995}, {kInsurance, 11850}, {kRegistration, 8600}}},
        {kApril,
         425800,
         21,
         {{kFuel, 7521}, {kWheelTire, 2500}, {kMiscService, 120410}, {kInsurance, 11850}}},
        {kMay,
         431900,
         21,
         {{kFuel, 7681}, {kMiscService, 2748}, {kParking, 4500}, {kInsurance, 11850}, {kInspection, 3500}}}}},
      // Gallons times the price per unit, each fill-up rounded to the cent:
      // 11.842 x 3.389 = 40.132538 gives 40.13.
      {"fuelly, the Ranger",
       {"fuelly.csv"},
       ranger,
       {{kMarch, 418700, 29, {{kFuel, 9997}}},
        {kApril, 425020, 21, {{kFuel, 7521}}},
        {kMay, 431300, 21, {{kFuel, 7681}}}}},
      // Its own units, date pattern and grouping; "Timing Belt, Water Pump,
      // Tire Rotation" goes whole to its first item's category.
      {"acar",
       {"acar.csv"},
       {},
       {{kMarch, 418700, 29, {{kFuel, 9997}, {kOil, 4995}, {kRegistration, 8600}}},
        {kApril, 425020, 21, {{kFuel, 7521}, {kMiscService, 122910}}},
        {kMay, 431500, 21, {{kFuel, 7681}, {kCleaning, 1200}, {kParking, 4500}, {kInspection, 3500}}}}},
      {"simply auto",
       {"simplyauto.csv"},
       milesAndGallons,
       {{kMarch, 418700, 29, {{kFuel, 9997}, {kOil, 4995}, {kRegistration, 8600}}},
        {kApril, 425020, 21, {{kFuel, 7521}, {kMiscService, 122910}}},
        {kMay, 431500, 21, {{kFuel, 7681}, {kCleaning, 1200}}}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const std::string& file : c.files) texts.push_back(Example(file));
    ExpectMonths(Import(texts, c.request), c.months, c.name);
  }
}

// Litres: 109.75, 79.80 and 80.47 L are 28.993, 50.074 and 71.332 US
// gallons summed, so 29, 21 and 21; km are divided by 1.609344 and rounded
// half up to the tenth (67,383 km is 41,869.855 miles).
TEST(TrackerImportTest, ExamplesInLitresAndKilometresImportIntoTheMonthsWorkedOutByHand) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    TrackerImportRequest request;
    std::vector<ExpectedMonth> months;
  };
  // For drivvo 41,869.855 miles is 418,698.55 tenths and rounds to 418699, one tenth under the
  // 418700 of fuelio, whose readings are in miles already and are not converted. The {} requests
  // rely on the units the export itself states, while the spritmonitor request has to supply them.
  const Case cases[] = {
      // Miles with litres; the costs go by the name of their category (the
      // oil change is a "Service"); the template and the income are skipped.
      {"fuelio",
       {"fuelio.csv"},
       {},
       {{kMarch,
         418700,
         29,
         {{kFuel, 9998}, {kMiscService, 4995}, {kInsurance, 11850}, {kRegistration, 8600}}},
        {kApril, 425020, 21, {{kFuel, 7518}, {kMiscService, 120410}}},
        {kMay, 431500, 21, {{kFuel, 7680}, {kCleaning, 1200}, {kParking, 4500}}}}},
      {"drivvo",
       {"drivvo.csv"},
       {},
       {{kMarch, 418699, 29, {{kFuel, 9998}, {kOil, 4995}, {kInsurance, 11850}, {kRegistration, 8600}}},
        {kApril, 425018, 21, {{kFuel, 7519}, {kWheelTire, 2500}, {kMiscService, 120410}}},
        {kMay, 431300, 21, {{kFuel, 7679}, {kParking, 4500}, {kInspection, 3500}}}}},
      // Decimal commas, the money in euros as written into a vehicle in euros.
      {"spritmonitor",
       {"spritmonitor-fuelings.csv", "spritmonitor-costs.csv"},
       UnitsIntoEuros(ExportDistanceUnit::kKilometres, ExportVolumeUnit::kLitres),
       {{kMarch, 418699, 29, {{kFuel, 19744}, {kOil, 4995}, {kInsurance, 11850}, {kRegistration, 8600}}},
        {kApril, 425018, 21, {{kFuel, 14356}, {kMiscService, 120410}}},
        {kMay, 431499, 21, {{kFuel, 14477}, {kCleaning, 1200}, {kMiscService, 3500}}}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const std::string& file : c.files) texts.push_back(Example(file));
    ExpectMonths(Import(texts, c.request), c.months, c.name);
  }
}

TEST(TrackerImportTest, WhatTheExportSettlesIsToldAndNamedVehiclesAreTaken) {
  const ImportRun spritmonitor =
      Import({Example("spritmonitor-fuelings.csv"), Example("spritmonitor-costs.csv")},
             UnitsIntoEuros(ExportDistanceUnit::kKilometres, ExportVolumeUnit::kLitres));
  ASSERT_TRUE(spritmonitor.ok) << spritmonitor.fault.what;
  // Nothing in the request says which decimal mark is used; it is worked out from the export's own
  // numbers and reported in settled.
  EXPECT_EQ(spritmonitor.result.settled.mark, DecimalMark::kComma);
  EXPECT_EQ(spritmonitor.result.months.currencies, std::vector<std::string>{"EUR"});
  const ImportRun lubelogger =
      Import({Example("lubelogger-fuel.csv")}, Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons));
  ASSERT_TRUE(lubelogger.ok);
  EXPECT_EQ(lubelogger.result.settled.dates, DateOrder::kMonthDayYear);
  // 16 cannot be a month, so this date proves that the month comes first, and the order then holds
  // for dates that could be read both ways. The line is kept with the date, so the proof can be
  // found in the file.
  EXPECT_EQ(lubelogger.result.settled.datesBy.shownBy, "3/16/2024");
  EXPECT_EQ(lubelogger.result.settled.datesBy.line, 3);
  EXPECT_EQ(lubelogger.result.settled.mark, DecimalMark::kPoint);
  const ImportRun acar = Import({Example("acar.csv")});
  ASSERT_TRUE(acar.ok);
  EXPECT_EQ(acar.result.vehicleName, "Ranger");
  EXPECT_EQ(acar.result.months.currencies, std::vector<std::string>{"$"});
  const ImportRun fuelio = Import({Example("fuelio.csv")});
  ASSERT_TRUE(fuelio.ok);
  EXPECT_EQ(fuelio.result.notes.size(), 2u);  // the template and the income
  // The files of one run are of one export.
  const ImportRun mixed = Import({Example("lubelogger-tax.csv"), Example("acar.csv")});
  ASSERT_FALSE(mixed.ok);
  // The file is counted from 0, so 1 is the second text, the one that disagrees with the first.
  EXPECT_EQ(mixed.fault.file, 1u);
  EXPECT_NE(mixed.fault.what.find("an export of aCar and the first one of LubeLogger"), std::string::npos)
      << mixed.fault.what;
}

// Fuelly holds a second car, which must be asked for by name.
TEST(TrackerImportTest, AnExportOfTwoVehiclesNeedsTheNameOfOne) {
  TrackerImportRequest request = Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons);
  const ImportRun both = Import({Example("fuelly.csv")}, request);
  ASSERT_FALSE(both.ok);
  EXPECT_NE(both.fault.what.find("\"Ranger\", \"Civic\""), std::string::npos) << both.fault.what;
  EXPECT_NE(both.fault.what.find("--name"), std::string::npos) << both.fault.what;
  // The same request is used again with just the name changed, first to the second car and then to
  // one the export lacks. An unknown name must fail, since an import of no months would look like
  // a success. The reading 882140 is 88,214.0 miles.
  request.vehicleName = "Civic";
  // 8.352 gallons at 3.529: 29.474208, so 29.47.
  ExpectMonths(Import({Example("fuelly.csv")}, request), {{kApril, 882140, 8, {{kFuel, 2947}}}}, "civic");
  request.vehicleName = "Golf";
  const ImportRun unknown = Import({Example("fuelly.csv")}, request);
  ASSERT_FALSE(unknown.ok);
  EXPECT_NE(unknown.fault.what.find("no vehicle \"Golf\""), std::string::npos) << unknown.fault.what;
}

TEST(TrackerImportTest, AutoRecognisesEveryExampleAndRefusesAFirstLineOfNoFormat) {
  const std::pair<const char*, TrackerFormat> examples[] = {
      {"lubelogger-fuel.csv", TrackerFormat::kLubeLogger},
      {"lubelogger-service.csv", TrackerFormat::kLubeLogger},
      {"lubelogger-tax.csv", TrackerFormat::kLubeLogger},
      {"lubelogger-odometer.csv", TrackerFormat::kLubeLogger},
      {"fuelly.csv", TrackerFormat::kFuelly},
      {"acar.csv", TrackerFormat::kACar},
      {"fuelio.csv", TrackerFormat::kFuelio},
      {"drivvo.csv", TrackerFormat::kDrivvo},
      {"spritmonitor-fuelings.csv", TrackerFormat::kSpritmonitor},
      {"spritmonitor-costs.csv", TrackerFormat::kSpritmonitor},
      {"simplyauto.csv", TrackerFormat::kSimplyAuto},
  };
  for (const auto& [name, format] : examples) {
    const std::string text = Example(name);
    EXPECT_EQ(DetectTrackerFormat(text), format) << name;
    // The same file with its first line changed so that no format matches.
    const std::string changed = "Exported" + text.substr(text.find_first_of("\r\n"));
    EXPECT_EQ(DetectTrackerFormat(changed), std::nullopt) << name;
    const ImportRun refused = Import({changed});
    ASSERT_FALSE(refused.ok) << name;
    EXPECT_EQ(refused.fault.line, 1) << name;
    // The message is searched for whatever TrackerFormatList returns, so a format added to that
    // list needs no change here.
    EXPECT_NE(refused.fault.what.find(TrackerFormatList()), std::string::npos)
        << name << ": " << refused.fault.what;
  }
  // Padded unquoted markers, a byte-order mark and lines ended by CR alone.
  EXPECT_EQ(DetectTrackerFormat("## Vehicle,,,\n\"Name\"\n\"Car\"\n## Log,,\n"), TrackerFormat::kFuelio);
  // The three bytes of the mark must be skipped before the marker is compared, and a lone CR must
  // end the line; otherwise the first line would be the whole text.
  EXPECT_EQ(DetectTrackerFormat("\xEF\xBB\xBF##Refuelling\r\"Odometer (mi)\",\"Date\"\r"),
            TrackerFormat::kDrivvo);
  // The marker here is Spanish with a single #, so recognition cannot rest on the English word
  // "Refuelling".
  EXPECT_EQ(DetectTrackerFormat("#Reabastecimiento\n\"Odómetro (km)\",\"Fecha\"\n"), TrackerFormat::kDrivvo);
  EXPECT_EQ(DetectTrackerFormat("Date,Description,Cost,Notes,Tags,extrafield_Shop\n"),
            TrackerFormat::kLubeLogger);
  // A column called Shop is enough to reject the header that is accepted with extrafield_Shop: an
  // unknown column needs that prefix.
  EXPECT_EQ(DetectTrackerFormat("Date,Description,Cost,Notes,Tags,Shop\n"), std::nullopt);
}

// A bad row of each reader: the fault names the line, the column and what
// is wrong.
TEST(TrackerImportTest, BadRowsAreFaultsNamingLineColumnAndWhat) {
  const std::string lubeHeader =
      "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\n";
  const std::string lubeGood = "3/16/2024,41250,11.842,40.13,0,True,False,,\n";
  const std::string fuellyHeader =
      "car_name,model,mpg,odometer,miles,gallons,price,city_percentage,fuelup_date,date_added,tags,notes,"
      "missed_fuelup,partial_fuelup,latitude,longitude,brand\n";
  // Counted from 1, odometer is field 4, price field 7 and fuelup_date field 9, the columns the
  // fuelly cases expect.
  const std::string fuellyGood = "Ranger,F,0,41250,0,11.842,3.389,50,03/16/2024 0:00,,,,0,0,,,\n";
  const std::string spritHeader = "Date;Odometer;Cost type;Total price;Currency;Note;Repetition\n";
  // The date is spread over three fields here, and a fault in it is placed on Day, the 14th. The
  // bad date is 29 February 2023, as 2023 is no leap year.
  const std::string simplyHeader =
      "Row ID,Vehicle ID,Odometer,Qty,Partial Tank,Missed Fill Up,Total Cost,Distance "
      "Travelled,Eff,Octane,Fuel "
      "Brand,Filling Station,Notes,Day,Month,Year,Receipt Path,Latitude,Longitude,Record Type,Record Desc\n";
  const std::string simplyGood = "1,R,41250.0,11.842,0,0,40.13,0,0,87,,,,2,3,2024,,0,0,0,Fuel Record\n";
  const std::string acarHead =
      "Metadata\n\"Date Format\"\n\"M/d/yyyy\"\n\nVehicles\n\"Name\",\"Volume Unit\",\"Distance Unit\"\n"
      "\"R\",\"US_GALLON\",\"MILE\"\n\nFill-Up Records\n"
      "\"Vehicle\",\"Date\",\"Time\",\"Odometer Reading\",\"Distance Unit\",\"Volume\",\"Volume "
      "Unit\",\"Price per "
      "Unit\",\"Total Cost\"\n";
  const std::string acarGood =
      "\"R\",\"3/16/2024\",\"\",\"41,250\",\"mi\",\"11.842\",\"gal\",\"$3.389\",\"$40.13\"\n";
  const std::string fuelioHead =
      "\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\"\n\"R\",\"1\",\"0\"\n\"## Log\"\n"
      "\"Data\",\"Odo (mi)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\"\n";
  const std::string fuelioGood = "\"2024-03-02 07:45\",\"41250.0\",\"44.827\",\"1\",\"40.12\"\n";
  const std::string drivvoHead =
      "##Refuelling\n\"Odometer (km)\",\"Date\",\"Fuel\",\"Price / L\",\"Total "
      "cost\",\"Volume\",\"F\",\"S\",\"P\",\"T\","
      "\"V\",\"F2\",\"T3\",\"P3\",\"C3\",\"V3\",\"F3\",\"E\"\n";
  const std::string drivvoGood =
      "\"66385.0\",\"2024-03-02 07:45:00\",\"Gasoline\",\"0.895\",\"40.12\",\"44.83\"\n";
  const TrackerImportRequest miles = Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons);
  const TrackerImportRequest km = UnitsIntoEuros(ExportDistanceUnit::kKilometres, ExportVolumeUnit::kLitres);
  struct Case {
    const char* name;
    std::string text;
    TrackerImportRequest request;
    // A 0 for both line and column means that the fault belongs to no row: a unit that neither the
    // export nor the request states.
    int line;
    int column;
    std::string what;
  };
  const Case cases[] = {
      // LubeLogger
      {"lubelogger date", lubeHeader + lubeGood + "3/32/2024,41561,1,1,0,True,False,,\n", miles, 3, 1,
       "no day 32"},
      {"lubelogger amount", lubeHeader + lubeGood + "3/16/2024,41561,1,4O.13,0,True,False,,\n", miles, 3, 4,
       "\"4O.13\" is not a number"},
      {"lubelogger volume unit", lubeHeader + lubeGood, Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUnknown), 0,
       0, "--volume"},
      {"lubelogger distance unit", lubeHeader + lubeGood, Units(ExportDistanceUnit::kUnknown, ExportVolumeUnit::kLitres),
       0, 0, "--distance"},
      {"lubelogger backwards", lubeHeader + lubeGood + "3/17/2024,41000,1,1,0,True,False,,\n", miles, 3, 2,
       "runs backwards: 41,000.0 miles after 41,250.0 on line 2"},
      {"lubelogger outside", lubeHeader + "3/16/1974,41250,1,1,0,True,False,,\n", miles, 2, 1,
       "outside the months this program keeps, January 1975 to December 2074"},
      {"lubelogger ambiguous dates", lubeHeader + "3/2/2024,41250,1,1,0,True,False,,\n", miles, 2, 1,
       "--dates"},
      {"lubelogger mixed marks", lubeHeader + lubeGood + "3/16/2024,41561,\"10,95\",1,0,True,False,,\n",
       miles, 3, 3, "\"10,95\" is not a number with '.' as its decimal mark"},
      // Fuelly
      {"fuelly date", fuellyHeader + fuellyGood + "Ranger,F,0,41561,0,1,1,50,13/16/2024 0:00,,,,0,0,,,\n",
       miles, 3, 9, "has no month 13"},
      {"fuelly amount",
       fuellyHeader + fuellyGood + "Ranger,F,0,41561,0,1,$3.49,50,03/17/2024 0:00,,,,0,0,,,\n", miles, 3, 7,
       "\"$3.49\" is not a number"},
      {"fuelly which gallon", fuellyHeader + fuellyGood, Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUnknown), 0,
       0, "--volume us-gal or --volume imp-gal"},
      {"fuelly backwards",
       fuellyHeader + fuellyGood + "Ranger,F,0,41249,0,1,1,50,04/16/2024 0:00,,,,0,0,,,\n", miles, 3, 4,
       "runs backwards"},
      {"fuelly outside", fuellyHeader + "Ranger,F,0,41250,0,1,1,50,01/16/2075 0:00,,,,0,0,,,\n", miles, 2, 9,
       "outside the months"},
      // aCar
      {"acar date",
       acarHead + acarGood + "\"R\",\"16/3/2024\",\"\",\"41,561\",\"mi\",\"1\",\"gal\",\"\",\"$1.00\"\n",
       {},
       12,
       2,
       "has no month 16"},
      {"acar amount",
       acarHead + acarGood + "\"R\",\"3/17/2024\",\"\",\"41,561\",\"mi\",\"1\",\"gal\",\"\",\"$1..0\"\n",
       {},
       12,
       9,
       "\"$1..0\" is not a number"},
      {"acar unit",
       acarHead + acarGood + "\"R\",\"3/17/2024\",\"\",\"41,561\",\"mi\",\"1\",\"cups\",\"\",\"$1.00\"\n",
       {},
       12,
       7,
       "\"cups\" is no volume unit this program knows"},
      {"acar backwards",
       acarHead + acarGood + "\"R\",\"3/17/2024\",\"\",\"41,000\",\"mi\",\"1\",\"gal\",\"\",\"$1.00\"\n",
       {},
       12,
       4,
       "runs backwards"},
      {"acar outside",
       acarHead + "\"R\",\"3/16/2075\",\"\",\"41,250\",\"mi\",\"1\",\"gal\",\"\",\"$1.00\"\n",
       {},
       11,
       2,
       "outside the months"},
      // Fuelio
      {"fuelio date",
       fuelioHead + fuelioGood + "\"2024-02-30 07:45\",\"41561.0\",\"1\",\"1\",\"1\"\n",
       {},
       7,
       1,
       "has no day 30"},
      {"fuelio amount",
       fuelioHead + fuelioGood + "\"2024-03-03 07:45\",\"41561.0\",\"1\",\"1\",\"1,5\"\n",
       {},
       7,
       5,
       "\"1,5\" is not a number"},
      {"fuelio unit",
       "\"## Vehicle\"\n\"Name\"\n\"R\"\n\"## Log\"\n\"Data\",\"Odo\",\"Fuel (cups)\",\"Full\",\"Price\"\n" +
           fuelioGood,
       {},
       0,
       0,
       "--distance"},
      {"fuelio backwards",
       fuelioHead + fuelioGood + "\"2024-02-03 07:45\",\"41561.0\",\"1\",\"1\",\"1\"\n",
       {},
       6,
       2,
       "runs backwards: 41,250.0 miles after 41,561.0 on line 7"},
      {"fuelio outside",
       fuelioHead + "\"2075-01-01 07:45\",\"41250.0\",\"1\",\"1\",\"1\"\n",
       {},
       6,
       1,
       "outside the months"},
      // Drivvo
      {"drivvo date",
       drivvoHead + drivvoGood + "\"66886.0\",\"2024-13-16 18:10:00\",\"Gasoline\",\"1\",\"1\",\"1\"\n",
       {},
       4,
       2,
       "has no month 13"},
      {"drivvo amount",
       drivvoHead + drivvoGood + "\"66886.0\",\"2024-03-16 18:10:00\",\"Gasoline\",\"1\",\"-\",\"1\"\n",
       {},
       4,
       5,
       "\"-\" is not a number"},
      {"drivvo amount with its quotes undone",
       drivvoHead + drivvoGood + "\"66886.0\",\"2024-03-16 18:10:00\",\"Gasoline\",\"1\",\"1\"\"2\",\"1\"\n",
       {},
       4,
       5,
       "\"1\"2\" is not a number"},
      {"drivvo unit",
       "##Refuelling\n\"Odometer\",\"Date\",\"Fuel\",\"Price\",\"Total "
       "cost\",\"Volume\",\"F\",\"S\",\"P\",\"T\",\"V\","
       "\"F2\",\"T3\",\"P3\",\"C3\",\"V3\",\"F3\",\"E\"\n" +
           drivvoGood,
       {},
       0,
       0,
       "--distance"},
      {"drivvo backwards",
       drivvoHead + drivvoGood + "\"66000.0\",\"2024-03-16 18:10:00\",\"Gasoline\",\"1\",\"1\",\"1\"\n",
       {},
       4,
       1,
       "runs backwards"},
      {"drivvo outside",
       drivvoHead + "\"66385.0\",\"1974-12-31 07:45:00\",\"Gasoline\",\"1\",\"1\",\"1\"\n",
       {},
       3,
       2,
       "outside the months"},
      // Spritmonitor
      {"spritmonitor date", spritHeader + "31.04.2024;69443,00;Care;12,00;\"EUR\";\"\";0\n", km, 2, 1,
       "has no day 31"},
      {"spritmonitor amount", spritHeader + "30.04.2024;69443,00;Care;12,OO;\"EUR\";\"\";0\n", km, 2, 4,
       "\"12,OO\" is not a number"},
      {"spritmonitor unit",
       spritHeader + "30.04.2024;69443,00;Care;12,00;\"EUR\";\"\";0\n",
       {},
       0,
       0,
       "--distance mi or --distance km"},
      {"spritmonitor backwards",
       spritHeader +
           "30.04.2024;69443,00;Care;12,00;\"EUR\";\"\";0\n01.04.2024;69500,00;Care;1,00;\"EUR\";\"\";0\n",
       km, 2, 2, "runs backwards"},
      {"spritmonitor outside", spritHeader + "30.04.2075;69443,00;Care;12,00;\"EUR\";\"\";0\n", km, 2, 1,
       "outside the months"},
      {"spritmonitor refund below zero",
       spritHeader + "30.04.2024;;Care;-12,00;\"EUR\";\"\";0\n01.04.2024;;Care;10,00;\"EUR\";\"\";0\n", km, 2,
       4, "the refund leaves Cleaning of April 2024 below zero"},
      // Simply Auto
      {"simply auto date",
       simplyHeader + simplyGood + "2,R,41561.0,1,0,0,1,0,0,87,,,,29,2,2023,,0,0,0,Fuel Record\n", miles, 3,
       14, "has no day 29"},
      {"simply auto amount",
       simplyHeader + simplyGood + "2,R,41561.0,1,0,0,1.2.3,0,0,87,,,,3,3,2024,,0,0,0,Fuel\n", miles, 3, 7,
       "\"1.2.3\" is not a number"},
      {"simply auto unit", simplyHeader + simplyGood, Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUnknown), 0, 0,
       "--volume us-gal, --volume imp-gal or --volume l"},
      {"simply auto backwards",
       simplyHeader + simplyGood + "2,R,41000.0,1,0,0,1,0,0,87,,,,3,4,2024,,0,0,0,Fuel\n", miles, 3, 3,
       "runs backwards"},
      {"simply auto outside", simplyHeader + "2,R,41000.0,1,0,0,1,0,0,87,,,,3,4,2075,,0,0,0,Fuel\n", miles, 2,
       14, "outside the months"},
  };
  for (const Case& c : cases) {
    const ImportRun run = Import({c.text}, c.request);
    ASSERT_FALSE(run.ok) << c.name;
    EXPECT_EQ(run.fault.line, c.line) << c.name << ": " << run.fault.what;
    EXPECT_EQ(run.fault.column, c.column) << c.name << ": " << run.fault.what;
    EXPECT_NE(run.fault.what.find(c.what), std::string::npos) << c.name << ": " << run.fault.what;
  }
}

// Three months of 10.4 gallons: 10, 11 and 10, so that any run of months is
// within a gallon of what was bought (rounded alone, each would be 10).
TEST(TrackerImportTest, GallonsAreRoundedAsARunningTotalAndChargingIsNoFuel) {
  const std::string text =
      "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Tires;Roads;Driving style;Fuel;Note;Consumption;"
      "BC-Consumption;BC-Quantity;BC-Speed;Company;Country;Area;Location;Latitude;Longitude\n"
      "01.03.2024;100;;10,4;30,00;\"USD\";1;;;;7;\"\";;;;;;;;;;\n"
      "01.04.2024;200;;10,4;30,00;\"USD\";1;;;;7;\"\";;;;;;;;;;\n"
      "02.04.2024;210;;55,0;12,50;\"USD\";1;;;;19;\"\";;;;;;;;;;\n"
      "01.05.2024;300;;10,4;30,00;\"USD\";1;;;;7;\"\";;;;;;;;;;\n";
  const ImportRun run = Import({text}, Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons));
  // The running totals 10.4, 20.8 and 31.2 round to 10, 21 and 31, hence 10, 11 and 10. The row of
  // 2 April counts as a charge: its 55,0 is left out of the fuel, yet its 12,50 joins the 30,00 to
  // make 4250 cents, and its reading of 210 becomes the month's 2100 tenths.
  ExpectMonths(run,
               {{kMarch, 1000, 10, {{kFuel, 3000}}},
                {kApril, 2100, 11, {{kFuel, 4250}}},
                {kMay, 3000, 10, {{kFuel, 3000}}}},
               "running");
  EXPECT_EQ(run.result.months.charges, 1);
}

TEST(TrackerImportTest, CostsFindTheirCategoryByNameThenByPositionAndFailWhenItWasRemoved) {
  const std::string text = "Date,Description,Cost,Notes,Tags\n3/15/2024,Downtown parking,$45.00,,\n";
  CategoryNames names = DefaultNames();
  names[11].Set("Tolls");        // Parking Fees renamed: found by its position
  names[3].Set("PARKING FEES");  // ... unless another has its name
  // Two categories now compete for the cost, index 11 by position and index 3 by name, and the
  // name is tried first. The match ignores case, since the default is spelled "Parking Fees".
  // Odometer and gallons are NO_VALUE because the export has no such columns.
  ImportRun run = Import({text}, {}, names);
  ExpectMonths(run, {{kMarch, NO_VALUE, NO_VALUE, {{3, 4500}}}}, "by name");
  // Taking the name away again leaves no category called Parking Fees, so the search falls back to
  // index 11, now called Tolls.
  names[3].Set("Tune-Up");
  ExpectMonths(Import({text}, {}, names), {{kMarch, NO_VALUE, NO_VALUE, {{kParking, 4500}}}}, "by position");
  // An empty name means that the category was removed. The cost is then refused and not moved to
  // another category, and the fault points at field 3, the amount that has nowhere to go.
  names[11].Set("");
  run = Import({text}, {}, names);
  ASSERT_FALSE(run.ok);
  EXPECT_EQ(run.fault.line, 2);
  EXPECT_EQ(run.fault.column, 3);
  EXPECT_NE(
      run.fault.what.find("\"Parking Fees\" (category 12 by default), which this vehicle no longer has"),
      std::string::npos)
      << run.fault.what;
}

// A type whose quotes were undone is its own text, still there once the
// rows after it are read, and it goes to its own category.
TEST(TrackerImportTest, TypesWithDoubledQuotesKeepTheirOwnText) {
  // The notes have doubled quotes too, so more undone texts are stored after the first type and
  // before the last row. A view into storage that had moved in the meantime would give a wrong
  // label or category.
  const std::string text =
      "Date,Description,Cost,Notes,Tags\n"
      "3/15/2024,\"Tire \"\"winter\"\" swap\",$80.00,\"a \"\"note\"\"\",\n"
      "3/16/2024,\"Oil \"\"5W-30\"\"\",$40.00,\"another \"\"note\"\" here\",\n"
      "4/2/2024,\"Tire \"\"winter\"\" swap\",$20.00,,\n";
  const ImportRun run = Import({text});
  ExpectMonths(run,
               {{kMarch, NO_VALUE, NO_VALUE, {{kWheelTire, 8000}, {kOil, 4000}}},
                {kApril, NO_VALUE, NO_VALUE, {{kWheelTire, 2000}}}},
               "doubled quotes");
  std::map<std::string, int> records;
  // Plain assignment keeps the last count for a label, so if the tire swap were split over two
  // routes, its count would come out lower than 2.
  for (const ImportRoute& route : run.result.months.routes) records[route.label] = route.records;
  const std::map<std::string, int> expected = {{"\"Tire \"winter\" swap\"", 2}, {"\"Oil \"5W-30\"\"", 1}};
  EXPECT_EQ(records, expected);
}

TEST(TrackerImportTest, CostTypesGoToTheDefaultCategoriesThroughOneTable) {
  // These pairs pin down how words are matched. Town and Downtown contain the letters of tow and
  // must not become Towing; "Parking tax" goes to parking although tax alone means Registration;
  // oil named together with a filter is Oil. Text that fits none of the words, the empty one
  // included, ends in Misc Service.
  const std::pair<const char*, const char*> cases[] = {
      {"Oil change and filter", "Oil"},
      {"Engine Oil, Oil Filter", "Oil"},
      {"Air filter", "Filter"},
      {"Insurance premium", "Insurance"},
      {"Registration renewal", "Registration"},
      {"Tax", "Registration"},
      {"License", "Registration"},
      {"Parking tax", "Parking Fees"},
      {"Toll", "Parking Fees"},
      {"State safety inspection", "MV Inspection"},
      {"MOT", "MV Inspection"},
      {"Change tires", "Wheel/Tire"},
      {"Car Wash", "Cleaning"},
      {"Care", "Cleaning"},
      {"Towing", "Towing"},
      {"Town car wash", "Cleaning"},
      {"Tickets/Fines", "Penalties"},
      {"Financing", "Loan Payment"},
      {"Timing belt", "Misc Service"},
      {"Downtown valet", "Misc Service"},
      {"", "Misc Service"},
  };
  for (const auto& [type, category] : cases) EXPECT_EQ(CategoryForCostType(type).name, category) << type;
}

TEST(TrackerImportTest, OptionsSettleWhatTheRowsLeaveOpen) {
  // 9 March in a day-first locale, with decimal commas.
  const std::string text =
      "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\n"
      "09.03.2024,41250,\"11,842\",\"40,13\",0,True,False,,\n";
  // The request is kept and gains one option after each refusal. 09.03.2024 is 9 March or 3
  // September, and there is no other date to decide it. The amounts need no option: "40,13" has
  // two digits after its comma, which grouping cannot have, so "11,842" is 11.842 gallons and
  // rounds to 12.
  TrackerImportRequest request = Units(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons);
  ImportRun run = Import({text}, request);
  ASSERT_FALSE(run.ok);
  EXPECT_NE(run.fault.what.find("--dates mdy or --dates dmy"), std::string::npos) << run.fault.what;
  request.options.dates = DateOrder::kDayMonthYear;
  ExpectMonths(Import({text}, request), {{kMarch, 412500, 12, {{kFuel, 4013}}}}, "day first");
  // Money shown with grouping only: "$1,204" could be either.
  const std::string service =
      "Date,Description,Cost,Notes,Odometer,Tags\n2024-04-20,Brakes,\"$1,204\",,42400,\n";
  run = Import({service}, request);
  ASSERT_FALSE(run.ok);
  EXPECT_NE(run.fault.what.find("--decimal-comma"), std::string::npos) << run.fault.what;
  // With the comma as decimal mark $1,204 is 1.204 and rounds to 120 cents; as grouping it would
  // be 120400. The day-first order set earlier does not touch 2024-04-20, which starts with its
  // year.
  request.options.decimalComma = true;
  ExpectMonths(Import({service}, request), {{kApril, 424000, NO_VALUE, {{kMiscService, 120}}}}, "comma");
}

// A new file takes the units its export states, kind by kind, and the
// units it started with (here a Swedish locale's) for what it does not
// state; the months are then in those units, as the export wrote them.
TEST(TrackerImportTest, ANewFileTakesTheUnitsItsExportStates) {
  const VehicleUnits swedish = UnitsOf("km L L/100km SEK");
  // A {} passed for a unit is the zero value of its enum. It is used for exports that state their
  // units themselves, and for the tax file, which has no distance or fuel to measure.
  const auto intoNew = [&](ExportDistanceUnit distance, ExportVolumeUnit volume) {
    TrackerImportRequest request = Units(distance, volume);
    request.units = ImportUnits::New(swedish);
    return request;
  };
  // The distance can stay open because the export's own columns name miles, but its gallons do not
  // say of which kind, so the request has to.
  TrackerImportRequest ranger = intoNew(ExportDistanceUnit::kUnknown, ExportVolumeUnit::kImperialGallons);
  ranger.vehicleName = "Ranger";
  // Km, litres and km per litre in the header, in an export of no currency.
  const std::string kmPerLitre =
      "\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\"\n\"Car\",\"0\",\"0\"\n\"## Log\"\n"
      "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"km/l (optional)\"\n"
      "\"2024-03-02 07:45\",\"1000.0\",\"40.5\",\"1\",\"60.00\",\"0.0\"\n";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    TrackerImportRequest request;
    const char* units;
    // March: the odometer in tenths and the fuel in whole units.
    std::int32_t odometer;
    std::int32_t fuel;
  };
  // Figures pass through unconverted: March is 29 gallons here as imperial ones, just as it was
  // with US gallons. The 109.75 litres of March become 110, and 40.5 becomes 41. The drivvo
  // reading 673830 is 67,383.0 km, which the converting test above turns into 418699 tenths of a
  // mile. SEK remains where the export names no currency.
  const Case cases[] = {
      // The options state what LubeLogger does not; its "$49.95" names the sign.
      {"lubelogger",
       {Example("lubelogger-fuel.csv"), Example("lubelogger-service.csv")},
       intoNew(ExportDistanceUnit::kMiles, ExportVolumeUnit::kImperialGallons),
       "mi impgal MPG $",
       418700,
       29},
      {"fuelly", {Example("fuelly.csv")}, ranger, "mi impgal MPG SEK", 418700, 29},
      {"acar", {Example("acar.csv")}, intoNew({}, {}), "mi gal MPG $", 418700, 29},
      // Miles with litres: its "mpg" column cannot go with litres.
      {"fuelio", {Example("fuelio.csv")}, intoNew({}, {}), "mi L L/100km SEK", 418700, 110},
      {"drivvo", {Example("drivvo.csv")}, intoNew({}, {}), "km L L/100km SEK", 673830, 110},
      {"spritmonitor",
       {Example("spritmonitor-fuelings.csv"), Example("spritmonitor-costs.csv")},
       intoNew(ExportDistanceUnit::kKilometres, ExportVolumeUnit::kLitres),
       "km L L/100km EUR",
       673830,
       110},
      {"simply auto",
       {Example("simplyauto.csv")},
       intoNew(ExportDistanceUnit::kMiles, ExportVolumeUnit::kUsGallons),
       "mi gal MPG SEK",
       418700,
       29},
      {"fuelio in km per litre", {kmPerLitre}, intoNew({}, {}), "km L km/L SEK", 10000, 41},
      // Only costs: nothing states a distance or a fuel.
      {"lubelogger tax",
       {Example("lubelogger-tax.csv")},
       intoNew({}, {}),
       "km L L/100km $",
       NO_VALUE,
       NO_VALUE},
  };
  for (const Case& c : cases) {
    const ImportRun run = Import(c.texts, c.request);
    ASSERT_TRUE(run.ok) << c.name << ": " << run.fault.what;
    EXPECT_EQ(UnitsWords(run.result.units), c.units) << c.name;
    // Calling front() on an empty vector is undefined, so this check has to stop the test first.
    ASSERT_FALSE(run.result.months.months.empty()) << c.name;
    const ImportedMonth& march = run.result.months.months.front();
    EXPECT_EQ(march.month, kMarch) << c.name;
    EXPECT_EQ(march.odometer, c.odometer) << c.name;
    EXPECT_EQ(march.gallons, c.fuel) << c.name;
  }
}

// Into an existing file the export's values are converted into its units:
// each reading from the figure as written (1,234.13 km is 766.87 miles;
// rounded to 1,234.1 km first it would be 766.8), the fuel summed exactly
// and rounded as a running total in the file's unit (three fill-ups of 6 L
// are 4.755 US gallons, so 5, where 2 a fill-up would make 6; 24 L are
// 6.340, so April gets 1).
TEST(TrackerImportTest, IntoAnExistingFileKilometresAndLitresAreConvertedExactly) {
  const std::string text =
      "\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\"\n\"Car\",\"0\",\"0\"\n\"## Log\"\n"
      "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\"\n"
      "\"2024-03-02 07:45\",\"1000.00\",\"6.000\",\"1\",\"9.00\"\n"
      "\"2024-03-10 07:45\",\"1100.00\",\"6.000\",\"1\",\"9.00\"\n"
      "\"2024-03-20 07:45\",\"1234.13\",\"6.000\",\"1\",\"9.00\"\n"
      "\"2024-04-05 07:45\",\"1400.00\",\"6.000\",\"1\",\"9.00\"\n";
  struct Case {
    const char* units;
    std::vector<ExpectedMonth> months;
  };
  // March takes its last reading and adds its three costs of 9.00 up to 2700. For April 1,400 km
  // is 869.92 miles, so 8699. Distance and fuel are converted independently: the third case keeps
  // the kilometres and turns the litres into gallons. In litres the totals 18 and 24 give 18 and
  // then 6.
  const Case cases[] = {
      {"mi gal MPG $", {{kMarch, 7669, 5, {{kFuel, 2700}}}, {kApril, 8699, 1, {{kFuel, 900}}}}},
      // 18 L are 3.959 imperial gallons, 24 L 5.279.
      {"mi impgal MPG GBP", {{kMarch, 7669, 4, {{kFuel, 2700}}}, {kApril, 8699, 1, {{kFuel, 900}}}}},
      {"km gal L/100km $", {{kMarch, 12341, 5, {{kFuel, 2700}}}, {kApril, 14000, 1, {{kFuel, 900}}}}},
      {"km L km/L EUR", {{kMarch, 12341, 18, {{kFuel, 2700}}}, {kApril, 14000, 6, {{kFuel, 900}}}}},
  };
  for (const Case& c : cases) {
    TrackerImportRequest request;
    request.units = ImportUnits::Existing(UnitsOf(c.units));
    const ImportRun run = Import({text}, request);
    ExpectMonths(run, c.months, c.units);
    // An existing file keeps its own units, whatever the export is written in.
    EXPECT_EQ(UnitsWords(run.result.units), c.units);
  }
}

// Money is never converted: an export in another currency than the
// vehicle's is refused, naming both; a sign that more than one currency
// writes, or none, is settled by --currency.
TEST(TrackerImportTest, MoneyInAnotherCurrencyThanTheVehiclesIsRefused) {
  const std::string euros =
      "Date;Odometer;Cost type;Total price;Currency;Note;Repetition\n"
      "30.04.2024;;Care;12,00;\"EUR\";\"\";0\n";
  const std::string crowns =
      "Date;Odometer;Cost type;Total price;Currency;Note;Repetition\n"
      "30.04.2024;;Care;12,00;\"kr\";\"\";0\n";
  const std::string eurosThenKoruna = euros + "01.05.2024;;Care;9,00;\"CZK\";\"\";0\n";
  const std::string dollars = "Date,Description,Cost,Notes,Tags\n3/15/2024,Parking,$45.00,,\n";
  const std::string usd = euros.substr(0, euros.find('\n') + 1) + "30.04.2024;;Care;12,00;\"USD\";\"\";0\n";
  const std::string none = "Date,Description,Cost,Notes,Tags\n2024-03-15,Parking,45.00,,\n";
  // With the second argument left out, the request carries no --currency, and the export's signs
  // and the vehicle's currency have to settle the matter between them.
  const auto into = [](const char* units, std::optional<std::string> currency = std::nullopt) {
    TrackerImportRequest request;
    request.units = ImportUnits::Existing(UnitsOf(units));
    request.options.currency = std::move(currency);
    return request;
  };
  TrackerImportRequest intoNew;
  // The vehicle starts in $, yet the refusal names EUR: the first currency the export shows
  // becomes the new vehicle's, and the CZK of the next row is then held against that.
  intoNew.units = ImportUnits::New(UnitsOf("mi gal MPG $"));
  struct Case {
    const char* name;
    std::string text;
    TrackerImportRequest request;
    const char* refusal;  // nullptr: taken
  };
  // The option can settle an unclear sign but not contradict a code: "kr" with SEK and "$" with
  // CAD are taken, while EUR with GBP is refused. USD and $ count as the same currency in both
  // directions. Amounts without a sign take the vehicle's currency, unless the option names one,
  // which is then compared with the vehicle's.
  const Case cases[] = {
      {"euros into dollars", euros, into("mi gal MPG $"),
       "amounts in EUR, but the vehicle's are in $; money is not converted between currencies"},
      {"euros into euros", euros, into("km L L/100km EUR"), nullptr},
      {"euros said to be pounds", euros, into("km L L/100km GBP", "GBP"),
       "the money is in EUR, and --currency says GBP"},
      {"a sign of no one currency", crowns, into("km L L/100km SEK"),
       "\"kr\", which names no one currency: give --currency"},
      {"a sign said to be crowns", crowns, into("km L L/100km SEK", "SEK"), nullptr},
      {"dollars into Canadian dollars", dollars, into("km L L/100km CAD"),
       "amounts in $, but the vehicle's are in CAD; money is not converted between currencies; --currency "
       "CAD "
       "says the export's \"$\" are CAD"},
      {"dollars said to be Canadian", dollars, into("km L L/100km CAD", "CAD"), nullptr},
      {"the code USD is the dollar sign", usd, into("mi gal MPG $"), nullptr},
      {"the dollar sign into a vehicle in USD", dollars, into("mi gal MPG USD"), nullptr},
      {"none named, taken as the vehicle's", none, into("km L L/100km EUR"), nullptr},
      {"none named, said to be euros", none, into("km L L/100km GBP", "EUR"),
       "amounts in EUR, but the vehicle's are in GBP"},
      {"two currencies into a new file", eurosThenKoruna, intoNew,
       "amounts in CZK, but the vehicle's are in EUR"},
  };
  for (const Case& c : cases) {
    const ImportRun run = Import({c.text}, c.request);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(run.ok) << c.name << ": " << run.fault.what;
      continue;
    }
    ASSERT_FALSE(run.ok) << c.name;
    // The name is a const char*, so the literal is made a std::string to compare the characters
    // and not the addresses.
    EXPECT_EQ(run.fault.line, c.name == std::string("two currencies into a new file") ? 3 : 2) << c.name;
    EXPECT_NE(run.fault.what.find(c.refusal), std::string::npos) << c.name << ": " << run.fault.what;
  }
}

}  // namespace
}  // namespace vantrell
