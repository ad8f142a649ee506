/*
 * Checks that a vehicle's figures survive the way out to CSV and back, and that a faulty CSV is
 * refused with its line, column and reason. There are two kinds of CSV: one with a row per month,
 * and a background with a single row of values. An import reads the background first, because it
 * fills the category names by which month columns are found and settles units in the ImportUnits
 * object that both readers share. The month reader only hands back rows; the caller stores them,
 * takes over the units and recomputes. Most tests are tables of cases run through one loop or one
 * of the two refusal helpers.
 */
#include "storage/vehicle_csv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "storage/vehicle_file_format.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"
#include "vehicle/year_month.h"

namespace vantrell {
namespace {

// The caller owns the vehicle. Month indexes count from January 1975 as 0, so the fixed current
// month 100 is May 1983 and results do not hang on the day the tests run. The vehicle starts in
// the default units, mi gal MPG $, which many tests below rely on when they use plain headers.
std::unique_ptr<VehicleData> NewVehicle() {
  auto v = std::make_unique<VehicleData>();
  v->currentMonth = 100;
  InitNewVehicle(*v);
  return v;
}

// A vehicle with what is awkward to carry through a spreadsheet: text with
// commas, quotes and a letter beyond ASCII, category names that are empty,
// repeated or spelt like other columns, zeros entered, a blank purchase
// odometer, and the first and last month of the calendar.
std::unique_ptr<VehicleData> AwkwardVehicle() {
  auto v = NewVehicle();
  // The byte 0x82 is an e with an acute accent in code page 437, the set in which the text is
  // stored. The CSV side is UTF-8, so this letter only comes back unchanged if both the writer and
  // the reader convert it.
  v->description = "Van, \"blue\" caf\x82";
  v->purchasePrice = 1234567;
  v->purchaseDate = 3;
  v->purchaseOdometer = NO_VALUE;
  v->categoryNames[1].Set("Fuel");        // repeats category 1
  v->categoryNames[2].Set("Category 7");  // another category's fallback name
  v->categoryNames[3].Set("Odometer");    // a fixed column's name
  v->categoryNames[4].Set("");
  v->categoryNames[6].Set("Tolls, ferries");
  MonthRecord& first = v->months[0];
  first.odometer = 0;
  // Distances are held in tenths, so these come out as 0.0, 1.5, an empty field and 214748364.7.
  // The zero and the NO_VALUE stand in one record so that a mix-up of "entered as zero" and "not
  // entered" shows up.
  first.classMiles = {0, 15, NO_VALUE, 2147483647};
  first.gallons = 12;
  first.expense[0] = 1250;
  first.expense[1] = 0;
  first.expense[2] = 7;
  first.expense[3] = 2147483647;
  MonthRecord& last = v->months[kLastMonth];
  // Data in the last month as well as the first makes the range from firstDataMonth to
  // lastDataMonth cover the whole calendar, which the round trip counts on when it expects
  // kMonthCount rows.
  last.odometer = 123456;
  last.expense[19] = 99;
  v->months[50].expense[6] = 100;
  // Comes after all direct writes to the fields, since the derived figures are worked out from
  // them. Code that changes a field or the units later has to call it again.
  RecomputeAll(*v);
  return v;
}

// A name is used as a column header only if a reader could not take it for another column;
// otherwise the category falls back to "Category n", where n is the index plus 1. Fallback names
// are reserved even when their category does not need them: index 6 has a name of its own here,
// yet "Category 7" is still refused as the name of index 2, because the reader accepts the
// numbered form for named categories too.
TEST(VehicleCsvTest, CategoryColumnsAreNamedSoThatEachNameStandsOnce) {
  auto v = AwkwardVehicle();
  const auto columns = CategoryColumnNames(v->categoryNames);
  EXPECT_EQ(columns[0], "Fuel");
  EXPECT_EQ(columns[1], "Category 2");  // repeats "Fuel"
  EXPECT_EQ(columns[2], "Category 3");  // would stand for category 7
  EXPECT_EQ(columns[3], "Category 4");  // would stand for the odometer
  EXPECT_EQ(columns[4], "Category 5");  // empty
  EXPECT_EQ(columns[6], "Tolls, ferries");
  EXPECT_EQ(columns[17], "Category 18");  // empty by default
}

TEST(VehicleCsvTest, MonthRowsHoldNaturalUnitsAndEmptyFieldsForValuesNotEntered) {
  auto v = NewVehicle();
  MonthRecord& april = v->months[3];  // April 1975: 30 days
  april.odometer = 12345;
  // Tenths again: 1000 is written as 100.0 and the entered 0 as 0.0, while both NO_VALUE entries
  // leave nothing between their commas.
  april.classMiles = {1000, NO_VALUE, 0, NO_VALUE};
  april.gallons = 20;
  april.expense[0] = 12345;
  RecomputeAll(*v);
  // Both ends of the range are included: months 3 and 4 give an April row and a May row.
  const std::string csv = WriteMonthCsv(*v, 3, 4);
  const std::string header = csv.substr(0, csv.find("\r\n"));
  EXPECT_TRUE(header.starts_with("Month,Odometer,Commute,Business,Medical,Personal,Gallons,Fuel,Oil,"))
      << header;
  EXPECT_NE(header.find(",MV Inspection,Category 18,Category 19,Category 20,Total Expenses,Miles Driven,"
                        "Cost Per Mile,Cost Per Day,Miles Per Gallon"),
            std::string::npos);
  // Miles from the purchase odometer 0: 1234.5; cost per mile 123.45 / 1234.5
  // = 0.10; cost per day (12345 + 15) / 30 = 412 cents; 1234.5 / 20 = 61.7.
  EXPECT_NE(
      csv.find(
          "\r\n1975-04,1234.5,100.0,,0.0,,20,123.45,,,,,,,,,,,,,,,,,,,,123.45,1234.5,0.10,4.12,61.7\r\n"),
      std::string::npos)
      << csv;
  // Nothing was entered for May, but it still gets a row. The header has 32 columns (month,
  // odometer, four distances, gallons, 20 categories, five derived), so the row is the month
  // followed by 31 commas; the derived fields stay empty too, rather than showing zeros.
  EXPECT_NE(csv.find("\r\n1975-05,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"), std::string::npos) << csv;
}

// The number of decimals is fixed by the unit: one for distances, none for gallons, two for money.
// Small values are padded, so 5 tenths become 0.5 and 5 cents 0.05, and round ones keep their
// zeros, as 100 cents become 1.00. The largest 32-bit value is tried in each unit because it must
// be split into whole and decimal part without overflowing.
TEST(VehicleCsvTest, ValuesAreWrittenWithEveryDecimalOfTheirUnit) {
  auto v = NewVehicle();
  MonthRecord& january = v->months[0];
  january.odometer = 0;
  january.classMiles = {5, 2147483647, NO_VALUE, 10};
  january.gallons = 2147483647;
  january.expense[0] = 5;
  january.expense[1] = 2147483647;
  january.expense[2] = 100;
  january.expense[3] = 0;
  RecomputeAll(*v);
  const std::string csv = WriteMonthCsv(*v, 0, 0);
  EXPECT_NE(csv.find("\r\n1975-01,0.0,0.5,214748364.7,,1.0,2147483647,0.05,21474836.47,1.00,0.00,,"),
            std::string::npos)
      << csv;
}

// Reading scales the text to the stored unit, filling up missing decimals: "4.5" in a money column
// is 450 cents and "12" in a distance column 120 tenths. Fields that are empty or hold only blanks
// or tabs mean not entered, never zero. The long run of leading zeros shows that a number is
// judged too large by its value and not by its count of digits.
TEST(VehicleCsvTest, ValuesAreReadInTheUnitsOfTheirColumns) {
  struct Case {
    const char* name;
    std::string odometer, gallons, fuel;
    std::int32_t tenths, wholeGallons, cents;
  };
  const Case cases[] = {
      {"zeros", "0", "0", "0", 0, 0, 0},
      {"zeros with decimals", "0.0", "0", "0.00", 0, 0, 0},
      {"empty fields", "", "", "", NO_VALUE, NO_VALUE, NO_VALUE},
      {"blanks only", " ", "\t", "  ", NO_VALUE, NO_VALUE, NO_VALUE},
      {"blanks around", " 12.5", "3\t", " 4.05 ", 125, 3, 405},
      {"fewer decimals than the unit", "12", "3", "4.5", 120, 3, 450},
      {"a point without decimals", "12.", "3.", "4.", 120, 3, 400},
      {"leading zeros", "007.5", "0003", "0000000000000000000001.01", 75, 3, 101},
      {"largest", "214748364.7", "2147483647", "21474836.47", 2147483647, 2147483647, 2147483647},
  };
  for (const Case& c : cases) {
    auto v = NewVehicle();
    // The fields are joined without quotes, so no case may contain a comma. The plain headers
    // stand for the default units, which are also the vehicle's, so no conversion blurs the
    // result.
    const std::string csv =
        "Month,Odometer,Gallons,Fuel\r\n1990-01," + c.odometer + "," + c.gallons + "," + c.fuel + "\r\n";
    std::vector<CsvMonth> rows;
    CsvProblem problem;
    ImportUnits units = ImportUnits::Existing(v->units);
    ASSERT_TRUE(ReadMonthCsv(csv, v->categoryNames, units, rows, problem)) << c.name << ": " << problem.what;
    // ASSERT ends the test on failure, which keeps the rows[0] accesses below from reading an
    // empty vector.
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0].record.odometer, c.tenths) << c.name;
    EXPECT_EQ(rows[0].record.gallons, c.wholeGallons) << c.name;
    EXPECT_EQ(rows[0].record.expense[0], c.cents) << c.name;
  }
}

TEST(VehicleCsvTest, BothCsvFilesReadIntoANewVehicleGiveTheSameFileBack) {
  auto original = AwkwardVehicle();
  const std::string months = WriteMonthCsv(*original, original->firstDataMonth, original->lastDataMonth);
  const std::string background = WriteBackgroundCsv(*original);

  auto copy = NewVehicle();
  CsvProblem problem;
  // New lets the CSV decide the units, starting from the ones passed in. The same object must go
  // to both readers, background first, or the month reader would not know what the background
  // stated.
  ImportUnits units = ImportUnits::New(copy->units);
  ASSERT_TRUE(ReadBackgroundCsv(background, *copy, units, problem)) << problem.line << ": " << problem.what;
  std::vector<CsvMonth> rows;
  // Uses the names that ReadBackgroundCsv has just put into the copy. With the default names, a
  // header such as "Tolls, ferries" would be an unknown column.
  ASSERT_TRUE(ReadMonthCsv(months, copy->categoryNames, units, rows, problem))
      << problem.line << ": " << problem.what;
  copy->units = units.Units();
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kMonthCount));
  // Each row replaces the whole record of its month, so columns the CSV lacks would end up as not
  // entered instead of keeping an earlier value.
  for (const CsvMonth& row : rows) copy->months[static_cast<std::size_t>(row.month)] = row.record;
  RecomputeAll(*copy);
  // Comparing the encoded files covers everything the file format stores in one check, without a
  // list of fields that would have to grow with the format.
  EXPECT_EQ(EncodeVehicleFile(*copy), EncodeVehicleFile(*original));
}

TEST(VehicleCsvTest, ColumnsMayComeInAnyOrderAndColumnsNotGivenAreNotEntered) {
  auto v = NewVehicle();
  // Miles Driven is a derived column: it is accepted so that an exported file can be read back,
  // but its 999 does not turn up as an odometer reading. Category 18 has no name by default and is
  // reached by its number.
  const std::string csv = "Insurance,Month,Miles Driven,Category 18\r\n300.5,1980-02,999,4\r\n";
  std::vector<CsvMonth> rows;
  CsvProblem problem;
  ImportUnits units = ImportUnits::Existing(v->units);
  ASSERT_TRUE(ReadMonthCsv(csv, v->categoryNames, units, rows, problem)) << problem.what;
  ASSERT_EQ(rows.size(), 1u);
  // February 1980 is five years and one month after January 1975: 5 * 12 + 1 = 61.
  EXPECT_EQ(rows[0].month, 61);
  EXPECT_EQ(rows[0].record.expense[14], 30050);
  EXPECT_EQ(rows[0].record.expense[17], 400);
  EXPECT_EQ(rows[0].record.odometer, NO_VALUE);
  EXPECT_EQ(rows[0].record.expense[0], NO_VALUE);
}

struct BadCsv {
  const char* name;
  std::string text;
  int line;
  int column;
  std::string what;
};

// Runs one case through the background or the month reader, into a fresh vehicle in the default
// units. The checks are EXPECTs, so one run reports every mismatch of a case and goes on with the
// next; each prints the case's name to tell them apart.
void ExpectRefused(const BadCsv& c, bool background) {
  auto v = NewVehicle();
  const std::string before = EncodeVehicleFile(*v);
  CsvProblem problem;
  std::vector<CsvMonth> rows;
  ImportUnits units = ImportUnits::Existing(v->units);
  const bool read = background ? ReadBackgroundCsv(c.text, *v, units, problem)
                               : ReadMonthCsv(c.text, v->categoryNames, units, rows, problem);
  EXPECT_FALSE(read) << c.name;
  EXPECT_EQ(problem.line, c.line) << c.name;
  EXPECT_EQ(problem.column, c.column) << c.name;
  EXPECT_NE(problem.what.find(c.what), std::string::npos) << c.name << ": " << problem.what;
}

// The shared header puts the month, a distance, a whole number and money in columns 1 to 4, so the
// column of a case tells which kind of value is tested. The limits sit right at the edge of 32
// bits: 214748364.7 miles is 2147483647 tenths and still reads, 214748364.8 is refused. The sign
// is judged before the decimals, so "-1.234" is called negative, and "-0" counts as negative too.
// A repeated month is an error that names the earlier line; the later row does not silently win.
TEST(VehicleCsvTest, BadMonthRowsAreRefusedNamingLineColumnAndFault) {
  const std::string header = "Month,Odometer,Gallons,Fuel\r\n";
  // Made from the constant, so the case stays one month past the calendar if the calendar's length
  // is changed.
  const std::string pastTheEnd = YearMonthText(static_cast<MonthIndex>(kMonthCount));
  // clang-format off
  const BadCsv cases[] = {
      {"month before the calendar", header + "1974-12,1,1,1\r\n", 2, 1, "outside the calendar (1975-01 to " + YearMonthText(kLastMonth) + ")"},
      {"month after the calendar", header + pastTheEnd + ",1,1,1\r\n", 2, 1, "outside the calendar"},
      {"month 13", header + "1990-13,1,1,1\r\n", 2, 1, "is not a month written YYYY-MM"},
      {"month with a slash", header + "1990/01,1,1,1\r\n", 2, 1, "is not a month"},
      {"month missing", header + ",1,1,1\r\n", 2, 1, "is not a month"},
      {"negative", header + "1990-01,-5,1,1\r\n", 2, 2, "\"-5\" is negative"},
      {"words", header + "1990-01,1,1,ten\r\n", 2, 4, "\"ten\" is not a number"},
      {"thousands separator", header + "1990-01,1,1,\"1,250.00\"\r\n", 2, 4, "is not a number"},
      {"two points", header + "1990-01,1.2.3,1,1\r\n", 2, 2, "is not a number"},
      {"cents past the second decimal", header + "1990-01,1,1,12.345\r\n", 2, 4, "more than 2 decimals"},
      {"hundredths of a mile", header + "1990-01,1.25,1,1\r\n", 2, 2, "more than 1 decimal"},
      {"part of a gallon", header + "1990-01,1,1.5,1\r\n", 2, 3, "whole numbers"},
      {"too large for the file", header + "1990-01,1,1,21474836.48\r\n", 2, 4, "too large"},
      {"very long number", header + "1990-01,1,99999999999999999999999,1\r\n", 2, 3, "too large"},
      {"one tenth of a mile too far", header + "1990-01,214748364.8,1,1\r\n", 2, 2,
       "\"214748364.8\" is too large"},
      {"one gallon too many", header + "1990-01,1,2147483648,1\r\n", 2, 3, "\"2147483648\" is too large"},
      {"decimals only", header + "1990-01,.5,1,1\r\n", 2, 2, "\".5\" is not a number"},
      {"a minus only", header + "1990-01,-,1,1\r\n", 2, 2, "\"-\" is not a number"},
      {"minus zero", header + "1990-01,1,-0,1\r\n", 2, 3, "\"-0\" is negative"},
      {"negative with too many decimals", header + "1990-01,1,1,-1.234\r\n", 2, 4, "\"-1.234\" is negative"},
      {"exponent", header + "1990-01,1,1,1e3\r\n", 2, 4, "\"1e3\" is not a number"},
      {"blank inside", header + "1990-01,1 2,1,1\r\n", 2, 2, "\"1 2\" is not a number"},
      {"plus sign", header + "1990-01,+1,1,1\r\n", 2, 2, "\"+1\" is not a number"},
      {"month with blanks kept in the message", header + " 1990-1 ,1,1,1\r\n", 2, 1,
       "\" 1990-1 \" is not a month written YYYY-MM"},
      {"unknown column", "Month,Odometer,Fual\r\n1990-01,1,1\r\n", 1, 3, "unknown column \"Fual\""},
      {"a category twice", "Month,Fuel,Category 1\r\n1990-01,1,1\r\n", 1, 3, "same values as column 2"},
      {"no month column", "Odometer,Fuel\r\n1,1\r\n", 1, 0, "no \"Month\" column"},
      {"month twice", header + "1990-01,1,1,1\r\n1990-02,1,1,1\r\n1990-01,2,2,2\r\n", 4, 1,
       "month 1990-01 stands on line 2 already"},
      {"short row", header + "1990-01,1,1\r\n", 2, 0, "the row has 3 fields, the header 4"},
      {"header beyond the code page", "Month,\xE2\x82\xAC\r\n1990-01,1\r\n", 1, 2, "code page 437"},
      {"header not UTF-8", "Month,\xFF\r\n1990-01,1\r\n", 1, 2, "not UTF-8"},
      {"open quote", header + "1990-01,\"1,1,1\r\n", 2, 2, "never closed"},
      {"empty file", "", 1, 0, "no header row"},
      // A fault in the CSV itself is named before any in what the fields
      // say, and a row of the wrong length before a bad value, wherever
      // each stands.
      {"bad value, then an open quote", header + "1990-01,ten,1,1\r\n1990-02,1,1,1\r\n1990-03,\"1,1,1\r\n", 4, 2,
       "never closed"},
      {"bad value, then a quote inside a field", header + "1990-01,ten,1,1\r\n1990-02,1,1\"2,1\r\n", 3, 3,
       "a quote inside a field"},
      {"unknown column, then text after a closing quote", "Month,Fual\r\n1990-01,1\r\n\"1990-02\"x,1\r\n", 3, 1,
       "text after the closing quote"},
      {"bad value, then a short row", header + "1990-01,ten,1,1\r\n1990-02,1,1\r\n", 3, 0,
       "the row has 3 fields, the header 4"},
      {"unknown column, then a long row", "Month,Fual\r\n1990-01,1\r\n1990-02,1,1\r\n", 3, 0,
       "the row has 3 fields, the header 2"},
      {"short row, then an open quote", header + "1990-01,1,1\r\n1990-02,\"1,1,1\r\n", 3, 2, "never closed"},
      {"two bad values: the first is named", header + "1990-01,1,1,ten\r\n1990-02,-5,1,1\r\n", 2, 4,
       "\"ten\" is not a number"},
      {"bad value, then a month twice", header + "1990-01,1,1.5,1\r\n1990-01,1,1,1\r\n", 2, 3, "whole numbers"},
      {"a month twice, then a bad value", header + "1990-01,1,1,1\r\n1990-01,1,1,1\r\n1990-02,ten,1,1\r\n", 3, 1,
       "month 1990-01 stands on line 2 already"},
      {"only empty lines", "\r\n\n\r\n", 1, 0, "no header row"},
  };
  // clang-format on
  for (const BadCsv& c : cases) ExpectRefused(c, false);
}

// The lengths tried are one over the limit: 51 letters for a description of at most 50, and the 16
// characters of "Sixteen letters!" for a name of at most 15. The later cases fix which fault is
// named when there are several: a broken quote first, then a row of the wrong length, then a wrong
// number of rows, and only then unknown columns and bad values. An open quote swallows the rest of
// the text, so it is reported where it opens.
TEST(VehicleCsvTest, BadBackgroundsAreRefusedNamingLineColumnAndFault) {
  const std::string header = "Description,Purchase Price,Purchase Month,Category 3\r\n";
  // clang-format off
  const BadCsv cases[] = {
      {"description too long", header + std::string(51, 'x') + ",1,1990-01,x\r\n", 2, 1, "longer than 50"},
      {"name too long", header + "x,1,1990-01,Sixteen letters!\r\n", 2, 4, "longer than 15"},
      {"text beyond the code page", header + "\xE2\x82\xAC,1,1990-01,x\r\n", 2, 1, "code page 437"},
      {"price negative", header + "x,-1,1990-01,x\r\n", 2, 2, "negative"},
      {"purchase outside the calendar", header + "x,1,1960-01,x\r\n", 2, 3, "outside the calendar"},
      {"two rows of values", header + "x,1,1990-01,x\r\ny,1,1990-01,x\r\n", 3, 0, "one row of values"},
      {"no row of values", header, 1, 0, "one row of values"},
      {"unknown column", "Description,Colour\r\nx,red\r\n", 1, 2, "unknown column \"Colour\""},
      {"column twice", "Description,Description\r\nx,y\r\n", 1, 2, "repeats column 1"},
      {"bad price, then a second row", header + "x,-1,1990-01,x\r\ny,1,1990-01,x\r\n", 3, 0, "one row of values"},
      {"bad price, then an open quote", header + "x,-1,1990-01,x\r\n\"y\r\n", 3, 1, "never closed"},
      {"unknown column, then a short row", "Description,Colour\r\nx\r\n", 2, 0, "the row has 1 fields"},
      {"a short row, then a second row", header + "x\r\ny,1,1990-01,x\r\n", 2, 0, "the row has 1 fields"},
      {"an open quote, then a second row", header + "\"x,1,1990-01,x\r\ny,1,1990-01,x\r\n", 2, 1, "never closed"},
  };
  // clang-format on
  for (const BadCsv& c : cases) ExpectRefused(c, true);
}

// Turns four words, for distance, fuel, economy and currency, into units. ASSERT cannot be used in
// a function that returns a value, so a misspelt set is reported by EXPECT and the default units
// stand in to let the test go on.
VehicleUnits UnitsOf(std::string_view words) {
  const UnitsReading reading = ReadUnitsWords(words);
  EXPECT_TRUE(reading.units) << words;
  return reading.units.value_or(VehicleUnits{});
}

// Without a line end, find gives npos and substr then returns the whole text, so a CSV of just a
// header works as well.
std::string HeaderOf(const std::string& csv) { return csv.substr(0, csv.find("\r\n")); }

// Both exports of a vehicle, read into a new file as the import does.
std::unique_ptr<VehicleData> ImportedIntoNewFile(const VehicleData& original, const VehicleUnits& locale) {
  auto copy = NewVehicle();
  ImportUnits units = ImportUnits::New(locale);
  CsvProblem problem;
  EXPECT_TRUE(ReadBackgroundCsv(WriteBackgroundCsv(original), *copy, units, problem)) << problem.what;
  std::vector<CsvMonth> rows;
  EXPECT_TRUE(ReadMonthCsv(WriteMonthCsv(original, original.firstDataMonth, original.lastDataMonth),
                           copy->categoryNames, units, rows, problem))
      << problem.line << ", " << problem.column << ": " << problem.what;
  for (const CsvMonth& row : rows) copy->months[static_cast<std::size_t>(row.month)] = row.record;
  // Set before RecomputeAll, so that the derived figures are worked out under the units the CSV
  // settled and not under those the new vehicle started with.
  copy->units = units.Units();
  RecomputeAll(*copy);
  return copy;
}

// If such a name went into the month header as it stands, "Fuel (EUR)" would read back as the Fuel
// column in euros and "Litres" as the fuel column. Six unit sets are tried because which names
// clash depends on the units in use.
TEST(VehicleCsvUnitsTest, AVehicleOfEachUnitSetComesBackTheSameWithTheSameCsv) {
  for (const char* words : {"mi gal MPG $", "km L L/100km EUR", "mi impgal MPG GBP", "km gal km/L $",
                            "mi L km/L SEK", "km impgal MPG USD"}) {
    auto original = AwkwardVehicle();
    original->units = UnitsOf(words);
    // Names that end as a unit would or spell a column of some unit.
    original->categoryNames[8].Set("Fuel (EUR)");
    original->categoryNames[9].Set("Tax (VAT)");
    original->categoryNames[10].Set("Category 3 (GBP)");
    original->categoryNames[11].Set("Litres");
    original->categoryNames[12].Set("Odometer (km)");
    original->categoryNames[13].Set("Cost Per Km");
    // Different amounts for these three categories make it visible when one of their columns is
    // read back into another category.
    original->months[200].expense[8] = 310;
    original->months[200].expense[9] = 920;
    original->months[200].expense[10] = 1;
    RecomputeAll(*original);
    // The locale a new file would start in is none of these.
    const auto copy = ImportedIntoNewFile(*original, UnitsOf("km L km/L CAD"));
    EXPECT_EQ(UnitsWords(copy->units), words);
    EXPECT_EQ(EncodeVehicleFile(*copy), EncodeVehicleFile(*original)) << words;
    EXPECT_EQ(WriteMonthCsv(*copy, 0, kLastMonth), WriteMonthCsv(*original, 0, kLastMonth)) << words;
    EXPECT_EQ(WriteBackgroundCsv(*copy), WriteBackgroundCsv(*original)) << words;
  }
}

// Miles and the dollar sign are written without a suffix, so a vehicle in default units has plain
// headers; other distances and currencies are added in brackets. Fuel is told apart by the
// column's own name instead. Miles Per Gallon is the same for both gallons, so only the fuel
// column shows which one is meant.
TEST(VehicleCsvUnitsTest, TheHeadersNameTheVehiclesUnits) {
  struct Case {
    const char* units;
    std::string values;   // the headers from the odometer to the fuel
    std::string fuel;     // and of the first category
    std::string derived;  // and the derived ones
  };
  // clang-format off
  const Case cases[] = {
      {"mi gal MPG $", "Odometer,Commute,Business,Medical,Personal,Gallons", "Fuel",
       "Total Expenses,Miles Driven,Cost Per Mile,Cost Per Day,Miles Per Gallon"},
      {"km L L/100km EUR", "Odometer (km),Commute (km),Business (km),Medical (km),Personal (km),Litres", "Fuel (EUR)",
       "Total Expenses (EUR),Km Driven,Cost Per Km (EUR),Cost Per Day (EUR),Litres Per 100 Km"},
      {"km L km/L $", "Odometer (km),Commute (km),Business (km),Medical (km),Personal (km),Litres", "Fuel",
       "Total Expenses,Km Driven,Cost Per Km,Cost Per Day,Km Per Litre"},
      {"mi impgal MPG GBP", "Odometer,Commute,Business,Medical,Personal,Imperial Gallons", "Fuel (GBP)",
       "Total Expenses (GBP),Miles Driven,Cost Per Mile (GBP),Cost Per Day (GBP),Miles Per Gallon"},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto v = NewVehicle();
    v->units = UnitsOf(c.units);
    const std::string header = HeaderOf(WriteMonthCsv(*v, 0, 0));
    EXPECT_TRUE(header.starts_with("Month," + c.values + "," + c.fuel + ",")) << header;
    EXPECT_TRUE(header.ends_with("," + c.derived)) << header;
  }
}

TEST(VehicleCsvUnitsTest, AMetricVehiclesCsvNamesNoMilesNorGallons) {
  auto v = AwkwardVehicle();
  // Changing the units relabels the stored figures and converts nothing: the 12 entered as gallons
  // is now 12 litres. The derived figures have to be recomputed for the new units.
  v->units = UnitsOf("km L L/100km EUR");
  RecomputeAll(*v);
  const std::string months = WriteMonthCsv(*v, 0, kLastMonth);
  const std::string background = WriteBackgroundCsv(*v);
  EXPECT_EQ(test_support::UsUnitWords(HeaderOf(months)), std::vector<std::string>{}) << HeaderOf(months);
  EXPECT_EQ(test_support::UsUnitWords(background), std::vector<std::string>{}) << background;
  EXPECT_TRUE(
      background.starts_with("Description,Purchase Price,Purchase Month,Purchase Odometer,Distance Unit,"
                             "Fuel Unit,Economy Unit,Currency,Category 1,"))
      << background;
  // The background gives the names as stored, under the fixed headers Category 1, Category 2 and
  // so on, so the repeated "Fuel" appears twice here although the month header has to avoid it.
  // This is how awkward names survive the round trip. The empty field before "km" is the purchase
  // odometer that was not entered.
  EXPECT_NE(background.find(",1975-04,,km,L,L/100km,EUR,Fuel,Fuel,"), std::string::npos) << background;
  // January 1975: 12 litres over the odometer's 0.0 km: no distance, no
  // economy; the values are as stored, in the vehicle's units.
  EXPECT_NE(months.find("\r\n1975-01,0.0,0.0,1.5,,214748364.7,12,12.50,0.00,0.07,21474836.47,"),
            std::string::npos)
      << months;
}

// Conversion works on the stored unit and rounds to the nearest: 0.1 miles is 1 tenth, times
// 1.609344 is 1.6, so 2 tenths of a km; 160.9 km is 1609 tenths, which gives 999.8 and so 1000
// tenths of a mile. Each column is converted by its own header, so km and miles may be mixed in
// one file. NO_VALUE is passed through and not scaled.
TEST(VehicleCsvUnitsTest, ValuesInOtherUnitsAreConvertedIntoTheVehiclesUnits) {
  struct Case {
    const char* name;
    const char* vehicle;
    std::string csv;
    std::int32_t odometer, commute, fuel;
  };
  // clang-format off
  const Case cases[] = {
      // 100 miles are 160.9344 km; 10 US gallons 37.854 litres.
      {"miles and gallons into km and litres", "km L L/100km $", "Month,Odometer,Commute,Gallons\r\n1990-01,100.0,0.1,10\r\n", 1609, 2, 38},
      {"km into miles", "mi gal MPG $", "Month,Odometer (km),Commute (km),Gallons\r\n1990-01,160.9,1.0,10\r\n", 1000, 6, 10},
      {"the same units stay", "km L L/100km $", "Month,Odometer (km),Commute (km),Litres\r\n1990-01,160.9,1.0,10\r\n", 1609, 10, 10},
      {"a unit word for the default unit", "mi gal MPG $", "Month,Odometer (mi),Commute (mi),Gallons\r\n1990-01,100.0,1.0,10\r\n", 1000, 10, 10},
      {"each column in its own unit", "km L L/100km $", "Month,Odometer (km),Commute,Litres\r\n1990-01,160.9,1.0,10\r\n", 1609, 16, 10},
      // 10 imperial gallons are 45.46 litres, 12.009 US gallons.
      {"imperial gallons into litres", "mi L km/L $", "Month,Imperial Gallons\r\n1990-01,10\r\n", NO_VALUE, NO_VALUE, 45},
      {"imperial into US gallons", "mi gal MPG $", "Month,Imperial Gallons\r\n1990-01,10\r\n", NO_VALUE, NO_VALUE, 12},
      {"litres into imperial gallons", "mi impgal MPG $", "Month,Litres\r\n1990-01,100\r\n", NO_VALUE, NO_VALUE, 22},
      {"empty fields stay empty", "km L L/100km $", "Month,Odometer,Gallons\r\n1990-01,,\r\n", NO_VALUE, NO_VALUE, NO_VALUE},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto v = NewVehicle();
    v->units = UnitsOf(c.vehicle);
    // Existing holds the vehicle's units fixed: what the headers state decides how values are
    // converted, not what the vehicle is kept in.
    ImportUnits units = ImportUnits::Existing(v->units);
    std::vector<CsvMonth> rows;
    CsvProblem problem;
    ASSERT_TRUE(ReadMonthCsv(c.csv, v->categoryNames, units, rows, problem))
        << c.name << ": " << problem.what;
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0].record.odometer, c.odometer) << c.name;
    EXPECT_EQ(rows[0].record.classMiles[0], c.commute) << c.name;
    EXPECT_EQ(rows[0].record.gallons, c.fuel) << c.name;
    EXPECT_EQ(units.Units(), v->units) << c.name << ": an existing file keeps its units";
  }
}

TEST(VehicleCsvUnitsTest, TheBackgroundsOdometerIsConvertedAndAnExistingFileKeepsItsUnits) {
  auto v = NewVehicle();
  ImportUnits units = ImportUnits::Existing(v->units);
  CsvProblem problem;
  // The odometer stands before the column that gives its unit, so the reader has to find the unit
  // before it converts the value. The currency must agree with the vehicle's, as money is never
  // converted; the differing fuel and economy units are accepted and change nothing.
  const std::string csv =
      "Purchase Odometer,Distance Unit,Fuel Unit,Economy Unit,Currency\r\n16.1,km,L,L/100km,$\r\n";
  ASSERT_TRUE(ReadBackgroundCsv(csv, *v, units, problem)) << problem.what;
  EXPECT_EQ(v->purchaseOdometer, 100);  // 16.1 km are 10.004 miles
  EXPECT_TRUE(units.Units().IsDefault());
}

// A unit once stated stands: after a background in km, a plain Odometer header, which means miles,
// no longer changes the distance unit. Fuel and economy are kept in step: Imperial Gallons moves a
// locale of L/100km to MPG, and a Miles Per Gallon column moves litres to gallons. Headers without
// a suffix do state something, namely miles or dollars; only what no column mentions is left to
// the locale.
TEST(VehicleCsvUnitsTest, ANewFileTakesTheUnitsTheCsvStatesAndTheLocalesForTheRest) {
  struct Case {
    const char* name;
    const char* locale;
    std::string background;  // empty: none
    std::string months;
    const char* units;
  };
  // clang-format off
  const Case cases[] = {
      {"the month headers", "mi gal MPG $", "", "Month,Odometer (km),Litres,Fuel (EUR)\r\n", "km L L/100km EUR"},
      {"the economy column", "mi gal MPG $", "", "Month,Odometer (km),Litres,Fuel (EUR),Km Per Litre\r\n", "km L km/L EUR"},
      {"headers without units are in the default units", "km L L/100km EUR", "", "Month,Odometer,Gallons,Fuel\r\n", "mi gal MPG $"},
      {"what no column states is the locale's", "km L L/100km EUR", "", "Month,Fuel (GBP)\r\n", "km L L/100km GBP"},
      {"a distance only", "mi gal MPG SEK", "", "Month,Commute (km)\r\n", "km gal MPG SEK"},
      {"imperial gallons keep miles per gallon", "km L L/100km EUR", "", "Month,Imperial Gallons\r\n", "km impgal MPG EUR"},
      {"miles per gallon brings gallons", "km L L/100km EUR", "", "Month,Miles Per Gallon\r\n", "km gal MPG EUR"},
      {"the background's unit columns", "mi gal MPG $", "Distance Unit,Fuel Unit,Economy Unit,Currency\r\nkm,L,km/L,NOK\r\n", "Month\r\n", "km L km/L NOK"},
      {"the background before the months", "mi gal MPG $", "Distance Unit,Currency\r\nkm,EUR\r\n", "Month,Odometer,Litres,Fuel (EUR)\r\n", "km L L/100km EUR"},
      {"the background's odometer and price without units", "km L L/100km EUR", "Purchase Price,Purchase Odometer\r\n1.00,1.0\r\n", "Month,Litres\r\n", "mi L L/100km $"},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto v = NewVehicle();
    ImportUnits units = ImportUnits::New(UnitsOf(c.locale));
    CsvProblem problem;
    if (!c.background.empty()) {
      ASSERT_TRUE(ReadBackgroundCsv(c.background, *v, units, problem)) << c.name << ": " << problem.what;
    }
    std::vector<CsvMonth> rows;
    // A header with no rows below it is accepted, and the header alone is enough to settle the
    // units.
    ASSERT_TRUE(ReadMonthCsv(c.months, v->categoryNames, units, rows, problem))
        << c.name << ": " << problem.what;
    EXPECT_EQ(UnitsWords(units.Units()), c.units) << c.name;
  }
}

// A CSV refused for its units: what it is read into, where, and why.
struct BadUnits {
  const char* name;
  const char* vehicle;  // an existing file's units; nullptr: a new file from the default units
  bool background;
  std::string text;
  int line;
  int column;
  std::string what;
};

// Covers both ways to import: into an existing file, whose units are fixed, and into a new one
// that starts from the default units and takes what the CSV states. The second is needed for
// faults within the CSV itself, such as two currencies in one header.
void ExpectUnitsRefused(const BadUnits& c) {
  auto v = NewVehicle();
  if (c.vehicle != nullptr) v->units = UnitsOf(c.vehicle);
  ImportUnits units = c.vehicle != nullptr ? ImportUnits::Existing(v->units) : ImportUnits::New(v->units);
  CsvProblem problem;
  std::vector<CsvMonth> rows;
  const bool read = c.background ? ReadBackgroundCsv(c.text, *v, units, problem)
                                 : ReadMonthCsv(c.text, v->categoryNames, units, rows, problem);
  EXPECT_FALSE(read) << c.name;
  EXPECT_EQ(problem.line, c.line) << c.name;
  EXPECT_EQ(problem.column, c.column) << c.name;
  EXPECT_NE(problem.what.find(c.what), std::string::npos) << c.name << ": " << problem.what;
  // A refused month CSV must hand back no rows that a caller could store by mistake. For a
  // background the vector is not passed on at all, so the check holds anyway.
  EXPECT_TRUE(rows.empty()) << c.name;
}

TEST(VehicleCsvUnitsTest, AmountsInAnotherCurrencyAreRefusedNamingBoth) {
  const std::string row = "\r\n1990-01,1\r\n";
  // clang-format off
  const BadUnits cases[] = {
      {"another code", "km L L/100km EUR", false, "Month,Fuel (GBP)" + row, 1, 2, "amounts in GBP, but the vehicle's are in EUR"},
      {"no code: the dollar sign", "km L L/100km EUR", false, "Month,Fuel" + row, 1, 2, "amounts in $, but the vehicle's are in EUR"},
      {"a code into the dollar sign", "mi gal MPG $", false, "Month,Fuel (EUR)" + row, 1, 2, "amounts in EUR, but the vehicle's are in $"},
      {"the dollar sign and USD differ", "mi gal MPG USD", false, "Month,Fuel ($)" + row, 1, 2, "amounts in $, but the vehicle's are in USD"},
      {"a derived column", "km L L/100km EUR", false, "Month,Fuel (EUR),Total Expenses (GBP)\r\n1990-01,1,1\r\n", 1, 3, "amounts in GBP, but"},
      {"two currencies into a new file", nullptr, false, "Month,Fuel (EUR),Oil (GBP)\r\n1990-01,1,1\r\n", 1, 3, "amounts in GBP, but the vehicle's are in EUR"},
      {"the background's currency", "km L L/100km EUR", true, "Description,Currency\r\nx,GBP\r\n", 2, 2, "amounts in GBP, but the vehicle's are in EUR"},
      {"a price without a currency", "km L L/100km EUR", true, "Purchase Price\r\n100.00\r\n", 2, 1, "amounts in $, but the vehicle's are in EUR"},
  };
  // clang-format on
  for (const BadUnits& c : cases) ExpectUnitsRefused(c);
  // A new file's background settles the currency that its months must have.
  auto v = NewVehicle();
  // Starts out in dollars, but as a new file's currency it gives way to the NOK of the background.
  // From then on it is fixed, so the SEK of the months is refused.
  ImportUnits units = ImportUnits::New(v->units);
  CsvProblem problem;
  ASSERT_TRUE(ReadBackgroundCsv("Currency,Purchase Price\r\nNOK,1.00\r\n", *v, units, problem))
      << problem.what;
  std::vector<CsvMonth> rows;
  EXPECT_FALSE(ReadMonthCsv("Month,Fuel (SEK)\r\n1990-01,1\r\n", v->categoryNames, units, rows, problem));
  EXPECT_EQ(problem.what,
            "amounts in SEK, but the vehicle's are in NOK; money is not converted between currencies");
  // The column is also given by its header as written, suffix included, so that a message can show
  // the text the user sees in the spreadsheet.
  EXPECT_EQ(problem.columnName, "Fuel (SEK)");
}

// Unit words must match exactly, including case: "eur", "mpg" and "miles" are all unknown. The
// name before the bracket is looked up first, so "Fual (EUR)" is an unknown column while "Fuel
// (eur)" is an unknown currency. An empty unit is not the same as a missing column and is refused;
// it is quoted in its case because a bare empty line would not count as a row. MPG together with
// litres is reported at the economy column.
TEST(VehicleCsvUnitsTest, AnUnknownUnitIsNamedWithItsLineAndColumn) {
  // clang-format off
  const BadUnits cases[] = {
      {"a distance", "mi gal MPG $", false, "Month,Odometer (furlong)\r\n", 1, 2, "unknown distance unit \"furlong\" (mi or km)"},
      {"a currency for a distance", "mi gal MPG $", false, "Month,Odometer (EUR)\r\n", 1, 2, "unknown distance unit \"EUR\""},
      {"a currency in small letters", "mi gal MPG $", false, "Month,Fuel (eur)\r\n", 1, 2, "unknown currency \"eur\" ($ or a currency code"},
      {"a currency of a derived column", "mi gal MPG $", false, "Month,Cost Per Day (Euro)\r\n", 1, 2, "unknown currency \"Euro\""},
      {"a category by its number", "mi gal MPG $", false, "Month,Category 3 (E)\r\n", 1, 2, "unknown currency \"E\""},
      {"not a category at all", "mi gal MPG $", false, "Month,Fual (EUR)\r\n", 1, 2, "unknown column \"Fual (EUR)\""},
      {"a word beyond ASCII", "mi gal MPG $", false, "Month,Fuel (\xC3\xA9)\r\n", 1, 2, "unknown currency \"\xC3\xA9\""},
      {"the background's distance", "mi gal MPG $", true, "Description,Distance Unit\r\nx,miles\r\n", 2, 2, "unknown distance unit \"miles\" (mi or km)"},
      {"the background's fuel", "mi gal MPG $", true, "Fuel Unit\r\ngallons\r\n", 2, 1, "unknown fuel unit \"gallons\" (gal, impgal or L)"},
      {"the background's economy", "mi gal MPG $", true, "Economy Unit\r\nmpg\r\n", 2, 1, "unknown economy unit \"mpg\" (MPG, L/100km or km/L)"},
      {"the background's currency", "mi gal MPG $", true, "Currency\r\nEuro\r\n", 2, 1, "unknown currency \"Euro\""},
      {"an empty unit", "mi gal MPG $", true, "Distance Unit\r\n\"\"\r\n", 2, 1, "unknown distance unit \"\""},
      {"miles per gallon of litres", nullptr, true, "Fuel Unit,Economy Unit\r\nL,MPG\r\n", 2, 2, "MPG needs the fuel in gallons, not in litres"},
      {"the months' economy column", nullptr, false, "Month,Litres,Miles Per Gallon\r\n", 1, 3, "MPG needs the fuel in gallons, not in litres"},
  };
  // clang-format on
  for (const BadUnits& c : cases) ExpectUnitsRefused(c);
}

// These values fit the file in the unit they are written in and only outgrow 32 bits when
// converted: 200000000.0 miles is 2000000000 tenths, but 3218688000 tenths of a km, above
// 2147483647. The range therefore has to be checked again after the conversion, and the message
// quotes the number as it stands in the CSV.
TEST(VehicleCsvUnitsTest, AValueTooLargeOnceConvertedIsRefused) {
  // clang-format off
  const BadUnits cases[] = {
      {"a distance", "km L L/100km $", false, "Month,Odometer\r\n1990-01,214748364.7\r\n", 2, 2, "\"214748364.7\" is too large once converted to km"},
      {"fuel", "km L L/100km $", false, "Month,Gallons\r\n1990-01,2000000000\r\n", 2, 2, "too large once converted to L"},
      {"the purchase odometer", "km L L/100km $", true, "Purchase Odometer\r\n200000000.0\r\n", 2, 1, "too large once converted to km"},
  };
  // clang-format on
  for (const BadUnits& c : cases) ExpectUnitsRefused(c);
}

}  // namespace
}  // namespace vantrell
