#include "storage/vehicle_csv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "storage/vehicle_file_format.h"
#include "vehicle/recompute.h"
#include "vehicle/year_month.h"

namespace vantrell {
namespace {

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
  first.classMiles = {0, 15, NO_VALUE, 2147483647};
  first.gallons = 12;
  first.expense[0] = 1250;
  first.expense[1] = 0;
  first.expense[2] = 7;
  first.expense[3] = 2147483647;
  MonthRecord& last = v->months[kLastMonth];
  last.odometer = 123456;
  last.expense[19] = 99;
  v->months[50].expense[6] = 100;
  RecomputeAll(*v);
  return v;
}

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
  april.classMiles = {1000, NO_VALUE, 0, NO_VALUE};
  april.gallons = 20;
  april.expense[0] = 12345;
  RecomputeAll(*v);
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
  EXPECT_NE(csv.find("\r\n1975-05,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"), std::string::npos) << csv;
}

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
    const std::string csv =
        "Month,Odometer,Gallons,Fuel\r\n1990-01," + c.odometer + "," + c.gallons + "," + c.fuel + "\r\n";
    std::vector<CsvMonth> rows;
    CsvProblem problem;
    ASSERT_TRUE(ReadMonthCsv(csv, v->categoryNames, rows, problem)) << c.name << ": " << problem.what;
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
  ASSERT_TRUE(ReadBackgroundCsv(background, *copy, problem)) << problem.line << ": " << problem.what;
  std::vector<CsvMonth> rows;
  ASSERT_TRUE(ReadMonthCsv(months, copy->categoryNames, rows, problem))
      << problem.line << ": " << problem.what;
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kMonthCount));
  for (const CsvMonth& row : rows) copy->months[static_cast<std::size_t>(row.month)] = row.record;
  RecomputeAll(*copy);
  EXPECT_EQ(EncodeVehicleFile(*copy), EncodeVehicleFile(*original));
}

TEST(VehicleCsvTest, ColumnsMayComeInAnyOrderAndColumnsNotGivenAreNotEntered) {
  auto v = NewVehicle();
  const std::string csv = "Insurance,Month,Miles Driven,Category 18\r\n300.5,1980-02,999,4\r\n";
  std::vector<CsvMonth> rows;
  CsvProblem problem;
  ASSERT_TRUE(ReadMonthCsv(csv, v->categoryNames, rows, problem)) << problem.what;
  ASSERT_EQ(rows.size(), 1u);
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

void ExpectRefused(const BadCsv& c, bool background) {
  auto v = NewVehicle();
  const std::string before = EncodeVehicleFile(*v);
  CsvProblem problem;
  std::vector<CsvMonth> rows;
  const bool read = background ? ReadBackgroundCsv(c.text, *v, problem)
                               : ReadMonthCsv(c.text, v->categoryNames, rows, problem);
  EXPECT_FALSE(read) << c.name;
  EXPECT_EQ(problem.line, c.line) << c.name;
  EXPECT_EQ(problem.column, c.column) << c.name;
  EXPECT_NE(problem.what.find(c.what), std::string::npos) << c.name << ": " << problem.what;
}

TEST(VehicleCsvTest, BadMonthRowsAreRefusedNamingLineColumnAndFault) {
  const std::string header = "Month,Odometer,Gallons,Fuel\r\n";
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

}  // namespace
}  // namespace vantrell
