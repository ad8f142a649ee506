/*
 * Checks the vehicle file format byte by byte: vehicles built in memory are encoded, sizes and
 * fields are read out of the bytes at fixed offsets, and the bytes are decoded into a fresh
 * vehicle for comparison. Other cases start from bytes that were edited, joined together or read
 * from a fixture, and look at what the decoder makes of them. They share one layout: a 128-byte
 * header, fixed fields up to byte 462, then runs of consecutive months, each with a two-byte
 * count, a two-byte first month and 104 bytes per month. The closing cases read header lines
 * alone, without a body behind them.
 */
#include "storage/vehicle_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/vehicle_file_harness.h"
#include "storage/vehicle_file_version.h"

namespace vantrell {
namespace {

using test_support::FillMonth;
using test_support::Int16At;
using test_support::Int32At;
using test_support::kCategoryOffset;
using test_support::kFirstRunOffset;
using test_support::kMonthCountOffset;
using test_support::kPurchaseDateOffset;
using test_support::kPurchaseOdometerOffset;
using test_support::kPurchasePriceOffset;
using test_support::kRunCountOffset;
using test_support::NewVehicle;
using test_support::VehicleWithMonths;

// Builds the expected header by hand instead of calling BuildFileHeader, so the two can be
// compared. The text ends with the 0x1A end-of-text marker and zeros fill the rest. With a
// fifty-character description the text takes 24 + 15 + 50 + 3 = 92 bytes, leaving 36 zeros. The
// resize would also cut a longer text, so callers pass descriptions already cut to fifty.
std::string Header(std::string_view description) {
  std::string header = "PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\n";
  header += description;
  header += "\r\n\x1A";
  header.resize(128, '\0');
  return header;
}

TEST(FileHeader, HoldsTheSignatureTheDescriptionAndZeros) {
  struct Case {
    const char* name;
    std::string description;
    std::string expectedDescription;
  };
  const std::string fifty(50, 'D');
  // The last case passes 53 characters and expects the first fifty; the line end and the marker
  // must still follow them.
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"short", "1987 Dodge Colt", "1987 Dodge Colt"},
      {"fifty characters whole", fifty, fifty},
      {"longer cut to fifty", fifty + "XYZ", fifty},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildFileHeader("Vantrell V1.0", c.description), Header(c.expectedDescription)) << c.name;
  }
}

// The sizes, counts and runs that the months with data give, and that the
// file reads back to the same vehicle. These are files of the first forty
// years, the months a V1.0 file holds.
TEST(VehicleFileFormat, RunsOfMonthsAndRoundTrip) {
  struct Case {
    const char* name;
    std::vector<int> months;
    std::size_t size;
    int monthCount;
    // A run is a stretch of months with data and no gap. Months 12, 13 and 15 give two runs, (2,
    // 12) and (1, 15), because the blank month 14 splits them.
    std::vector<std::pair<int, int>> runs;  // (count, first month)
  };
  std::vector<int> all, everySecond;
  std::vector<std::pair<int, int>> everySecondRuns;
  for (int m = 0; m < kVehicleFileV10.monthCount; ++m) all.push_back(m);
  // Alternate months give the most runs the range can hold, since two neighbouring months would
  // join into one: 480 months make 240 runs of one month each.
  for (int m = 0; m < kVehicleFileV10.monthCount; m += 2) {
    everySecond.push_back(m);
    everySecondRuns.emplace_back(1, m);
  }
  // Size is 462 bytes plus 4 for each run and 104 for each month. For months 12, 13 and 15 that is
  // 462 + 2 * 4 + 3 * 104 = 782. When each month is a run of its own, it costs 108.
  const std::vector<Case> cases = {
      {"no month data", {}, 462, 0, {}},
      {"months 12, 13 and 15", {12, 13, 15}, 782, 3, {{2, 12}, {1, 15}}},
      {"first and last month", {0, 479}, 678, 2, {{1, 0}, {1, 479}}},
      {"every month", all, 50386, 480, {{480, 0}}},
      {"every second month", everySecond, 462 + 240 * 108, 240, everySecondRuns},
  };
  for (const Case& c : cases) {
    const auto vehicle = VehicleWithMonths(c.months);
    const std::string bytes = EncodeVehicleFile(*vehicle);
    // An assertion rather than an expectation, because the reads below index into the bytes and
    // need them to be there.
    ASSERT_EQ(bytes.size(), c.size) << c.name;
    EXPECT_EQ(Int16At(bytes, kMonthCountOffset), c.monthCount) << c.name;
    ASSERT_EQ(Int16At(bytes, kRunCountOffset), static_cast<int>(c.runs.size())) << c.name;
    std::size_t offset = kFirstRunOffset;
    for (const auto& [count, first] : c.runs) {
      EXPECT_EQ(Int16At(bytes, offset), count) << c.name << " run at " << offset;
      EXPECT_EQ(Int16At(bytes, offset + 2), first) << c.name << " run at " << offset;
      // The first value of the run's first record is that month's odometer.
      EXPECT_EQ(Int32At(bytes, offset + 4), 1000 * first + 1) << c.name;
      // Steps over the run's count and first month and then its records. The run of months 12 and
      // 13 takes 4 + 2 * 104 = 212 bytes, so the next one starts at 462 + 212 = 674.
      offset += 4 + static_cast<std::size_t>(count) * 104;
    }

    auto loaded = NewVehicle();
    ASSERT_TRUE(DecodeVehicleFile(bytes, *loaded).loaded) << c.name;
    EXPECT_EQ(loaded->description, vehicle->description) << c.name;
    EXPECT_EQ(loaded->purchasePrice, vehicle->purchasePrice) << c.name;
    EXPECT_EQ(loaded->purchaseDate, vehicle->purchaseDate) << c.name;
    EXPECT_EQ(loaded->purchaseOdometer, vehicle->purchaseOdometer) << c.name;
    for (int k = 0; k < kCategoryCount; ++k) {
      EXPECT_EQ(loaded->categoryNames[k].Text(), vehicle->categoryNames[k].Text())
          << c.name << " category " << k + 1;
    }
    // Goes through the whole month table, not only the stored months, so a record decoded into the
    // wrong month shows up even where a blank was expected.
    for (int m = 0; m < kMonthCount; ++m) {
      for (int p = 0; p < MonthRecord::kValueCount; ++p) {
        ASSERT_EQ(loaded->months[m].Value(p), vehicle->months[m].Value(p))
            << c.name << " month " << m << " value " << p;
      }
    }
  }
}

// Uses values whose bytes all differ, so a swapped byte order or a shifted field cannot pass.
// Numbers are stored low byte first: the date 0x0123 becomes 23 01 and the odometer 0x01020304
// becomes 04 03 02 01. The blank price is written as four 0xFF bytes.
TEST(VehicleFileFormat, FieldsStandAtTheirOffsets) {
  auto vehicle = VehicleWithMonths({});
  vehicle->purchasePrice = NO_VALUE;
  vehicle->purchaseDate = 0x0123;
  vehicle->purchaseOdometer = 0x01020304;
  // A renamed category: the old, longer name's characters must not stay.
  vehicle->categoryNames[1].Set("Motor oil, 5 qt");
  vehicle->categoryNames[1].Set("Oil");
  FillMonth(*vehicle, 7);
  const std::string bytes = EncodeVehicleFile(*vehicle);

  EXPECT_EQ(bytes.substr(0, 128), Header("Red wagon"));
  EXPECT_EQ(bytes.substr(kPurchasePriceOffset, 4), std::string(4, '\xFF'));
  EXPECT_EQ(bytes.substr(kPurchaseDateOffset, 2), std::string("\x23\x01", 2));
  EXPECT_EQ(bytes.substr(kPurchaseOdometerOffset, 4), std::string("\x04\x03\x02\x01", 4));
  // A category slot is sixteen bytes: a length byte, the characters, then zeros. The literal is
  // split after the length byte because F is a hexadecimal digit and would otherwise be taken into
  // the escape.
  EXPECT_EQ(bytes.substr(kCategoryOffset, 16), std::string("\x04"
                                                           "Fuel" +
                                                           std::string(11, '\0')));
  EXPECT_EQ(bytes.substr(kCategoryOffset + 16, 16), std::string("\x03"
                                                                "Oil" +
                                                                std::string(12, '\0')));
  EXPECT_EQ(bytes.substr(kCategoryOffset + 16 * 17, 16), std::string(16, '\0'));  // category 18
  EXPECT_EQ(bytes.substr(kCategoryOffset + 16 * 19, 16), std::string("\x0B"
                                                                     "Ferry tolls" +
                                                                     std::string(4, '\0')));
  // One run of month 7: its 26 values in file order.
  ASSERT_EQ(bytes.size(), 462u + 4 + 104);
  EXPECT_EQ(Int16At(bytes, kFirstRunOffset), 1);
  EXPECT_EQ(Int16At(bytes, kFirstRunOffset + 2), 7);
  const MonthRecord& record = vehicle->months[7];
  // The 26 values of four bytes make up the 104-byte record. The expectations after the loop tie
  // positions to fields, which the loop alone cannot do: the odometer is value 0, gallons is 5,
  // and the twenty expenses run from 6 to 25.
  for (int p = 0; p < MonthRecord::kValueCount; ++p) {
    EXPECT_EQ(Int32At(bytes, kFirstRunOffset + 4 + 4 * static_cast<std::size_t>(p)), record.Value(p))
        << "value " << p;
  }
  EXPECT_EQ(Int32At(bytes, kFirstRunOffset + 4), record.odometer);
  EXPECT_EQ(Int32At(bytes, kFirstRunOffset + 4 + 4 * 5), record.gallons);
  EXPECT_EQ(Int32At(bytes, kFirstRunOffset + 4 + 4 * 6), record.expense[0]);
  EXPECT_EQ(Int32At(bytes, kFirstRunOffset + 4 + 4 * 25), record.expense[19]);
}

// Only months with a positive value are stored; one of zeros and blanks,
// or with only an odometer of 0, comes back blank.
TEST(VehicleFileFormat, MonthsWithoutPositiveValuesAreNotWritten) {
  // Saving loses the difference between zero and blank in a month without data: the zeros set in
  // months 20 and 21 come back as NO_VALUE. A single positive value, here 1 in month 22, is enough
  // to store a whole record.
  auto vehicle = NewVehicle();
  vehicle->months[20].expense[3] = 0;
  vehicle->months[20].gallons = 0;
  vehicle->months[21].odometer = 0;
  vehicle->months[22].classMiles[2] = 1;  // this one has data
  const std::string bytes = EncodeVehicleFile(*vehicle);
  // Room for exactly one run of one month. With the first month below being 22, this shows that
  // months 20 and 21 left nothing in the file.
  ASSERT_EQ(bytes.size(), 462u + 4 + 104);
  EXPECT_EQ(Int16At(bytes, kFirstRunOffset + 2), 22);

  auto loaded = NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(bytes, *loaded).loaded);
  for (int p = 0; p < MonthRecord::kValueCount; ++p) {
    EXPECT_EQ(loaded->months[20].Value(p), NO_VALUE) << "value " << p;
    EXPECT_EQ(loaded->months[21].Value(p), NO_VALUE) << "value " << p;
  }
  EXPECT_EQ(loaded->months[22].classMiles[2], 1);
}

// Files that other writers may have produced: line ends, long lines,
// foreign signatures and odd category slots.
TEST(VehicleFileFormat, ReadsWhatOtherWritersMayProduce) {
  // The part after the header, shared by the cases, so only the header text varies. Month 3
  // carries the odometer 3001, which shows that the body was still read from the right place.
  const std::string body = EncodeVehicleFile(*VehicleWithMonths({3})).substr(128);
  // Padding to 128 bytes keeps the body at its offset; a shorter header would shift the fields
  // that follow.
  auto header = [](const std::string& text) {
    std::string block = text;
    block.resize(128, '\0');
    return block;
  };
  const std::string fifty = std::string(25, 'a') + std::string(25, 'b');
  struct Case {
    const char* name;
    std::string header;
    std::string description;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"lines ending in LF alone", header("PLW (c)Tresselby, Inc.\nVantrell V1.0\nLF only\n\x1A"),
       "LF only"},
      {"a long third line is cut to fifty",
       header("PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\n" + fifty + "cdefghij\r\n\x1A"), fifty},
      {"the third line ends at its CR",
       header("PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\nBefore\rafter\r\n\x1A"), "Before"},
      {"the third line ends at the end-of-text marker",
       header("PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\nMarked\x1A"), "Marked"},
      {"other signature lines still load",
       header("Some other program\r\nV9\r\nForeign\r\n\x1A"), "Foreign"},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto loaded = NewVehicle();
    ASSERT_TRUE(DecodeVehicleFile(c.header + body, *loaded).loaded) << c.name;
    EXPECT_EQ(loaded->description, c.description) << c.name;
    EXPECT_EQ(loaded->months[3].odometer, 3001) << c.name;
  }
}

// Each replacement is exactly sixteen bytes, so the slots after it stay in place. A length byte
// over fifteen is brought down to fifteen, the room in the slot: 0xC8 is 200, yet the name read
// back has fifteen characters. Characters beyond a shorter length are dropped, so a slot with
// length 4 reads as Fuel whatever follows.
TEST(VehicleFileFormat, CategorySlotsKeepTheirLengthByteUpToFifteen) {
  std::string bytes = EncodeVehicleFile(*VehicleWithMonths({}));
  // Category 1: "Fuel" with junk after it; category 2: a length byte of 200
  // over fifteen characters; category 3: length 15 exactly.
  bytes.replace(kCategoryOffset, 16,
                std::string("\x04"
                            "FuelJUNKJUNKJUN",
                            16));
  bytes.replace(kCategoryOffset + 16, 16,
                std::string("\xC8"
                            "ABCDEFGHIJKLMNO",
                            16));
  bytes.replace(kCategoryOffset + 32, 16,
                std::string("\x0F"
                            "Fifteen chars!!",
                            16));
  auto loaded = NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(bytes, *loaded).loaded);
  EXPECT_EQ(loaded->categoryNames[0].length, 4);
  EXPECT_EQ(loaded->categoryNames[0].Text(), "Fuel");
  EXPECT_EQ(loaded->categoryNames[1].length, 15);
  EXPECT_EQ(loaded->categoryNames[1].Text(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(loaded->categoryNames[2].Text(), "Fifteen chars!!");
  // Written back, the junk is gone and the long length byte is fifteen.
  const std::string again = EncodeVehicleFile(*loaded);
  EXPECT_EQ(again.substr(kCategoryOffset, 16), std::string("\x04"
                                                           "Fuel" +
                                                           std::string(11, '\0')));
  EXPECT_EQ(again.substr(kCategoryOffset + 16, 16), std::string("\x0F"
                                                                "ABCDEFGHIJKLMNO",
                                                                16));
}

// The reader takes runs as they come: a later run overwrites an earlier one
// and bytes after the last run are ignored.
TEST(VehicleFileFormat, OverlappingRunsAndTrailingBytes) {
  const auto first = VehicleWithMonths({5, 6});
  const auto second = VehicleWithMonths({6});
  second->months[6].odometer = 777;
  std::string bytes = EncodeVehicleFile(*first);
  // Dropping the first 462 bytes leaves only the run, 108 bytes for one month, which can then be
  // appended to another file's runs.
  const std::string secondRun = EncodeVehicleFile(*second).substr(462);
  bytes += secondRun + "trailing bytes";
  // The month count adds up the records of the runs, 2 + 1 = 3, though only months 5 and 6 are
  // covered. Both counts are raised to match the appended run; the trailing text lies beyond what
  // they announce.
  test_support::SetInt16At(bytes, kMonthCountOffset, 3);
  test_support::SetInt16At(bytes, kRunCountOffset, 2);
  auto loaded = NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(bytes, *loaded).loaded);
  EXPECT_EQ(loaded->months[5].odometer, 5001);
  // Month 6 was 6001 in the first run; the second run, read later, replaces it.
  EXPECT_EQ(loaded->months[6].odometer, 777);
}

// A purchase date outside the table is never written.
TEST(VehicleFileFormat, PurchaseDateIsWrittenInsideTheMonthTable) {
  struct Case {
    MonthIndex date;
    int written;
  };
  // Dates below 0 are written as 0 and dates above 1199 as 1199; those between are written as they
  // are, including 480, the first one past the V1.0 months.
  for (const Case& c : {Case{0, 0}, Case{479, 479}, Case{-1, 0}, Case{480, 480}, Case{1199, 1199},
                        Case{1200, 1199}, Case{32767, 1199}, Case{-32768, 0}}) {
    auto vehicle = VehicleWithMonths({});
    vehicle->purchaseDate = c.date;
    EXPECT_EQ(Int16At(EncodeVehicleFile(*vehicle), kPurchaseDateOffset), c.written) << "date " << c.date;
  }
}

// A file put together by hand, byte by byte, loads with the values it
// holds and is written back exactly as it was.
TEST(VehicleFileFormat, HandMadeFileLoadsAndIsWrittenBackUnchanged) {
  const std::string file = test_support::ReadBytes(VANTRELL_FIXTURES "/vehicle/three_months.vtl");
  // The same size as the table's case of months 12, 13 and 15: three records in two runs.
  ASSERT_EQ(file.size(), 782u);
  auto vehicle = NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(file, *vehicle).loaded);
  EXPECT_EQ(vehicle->description, "1974 Plymouth Valiant");
  EXPECT_EQ(vehicle->purchasePrice, 350000);
  // Month 0 is January 1975, so 11 is December 1975 and month 12, below, is the January after it.
  EXPECT_EQ(vehicle->purchaseDate, 11);
  EXPECT_EQ(vehicle->purchaseOdometer, 120000);
  EXPECT_EQ(vehicle->categoryNames[16].Text(), "MV Inspection");
  EXPECT_EQ(vehicle->categoryNames[19].Text(), "Ferry");
  const MonthRecord& january = vehicle->months[12];
  EXPECT_EQ(january.odometer, 123456);
  EXPECT_EQ(january.classMiles[0], 3000);
  EXPECT_EQ(january.classMiles[1], NO_VALUE);
  EXPECT_EQ(january.gallons, 15);
  EXPECT_EQ(january.expense[0], 2150);
  EXPECT_EQ(january.expense[1], 399);
  EXPECT_EQ(vehicle->months[13].odometer, 129000);
  EXPECT_EQ(vehicle->months[13].expense[14], 25000);
  EXPECT_EQ(vehicle->months[14].odometer, NO_VALUE);
  EXPECT_EQ(vehicle->months[15].expense[19], 700);
  // Compares whole files, so padding, counts and the order of runs must match as well as the
  // values checked above.
  EXPECT_EQ(EncodeVehicleFile(*vehicle), file);
}

// What the file list needs from a file's first bytes.
TEST(FileHeaderLines, RecogniseVehicleFiles) {
  struct Case {
    const char* name;
    std::string start;
    bool vehicleFile;
    std::string description;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"as written", Header("Blue van"), true, "Blue van"},
      {"LF alone", "PLW (c)Tresselby, Inc.\nVantrell V1.0\nBlue van\n", true, "Blue van"},
      {"no description line", "PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\n", true, ""},
      {"other first line", "PLW (c)Tresselby, Inc\r\nVantrell V1.0\r\nX\r\n", false, "X"},
      {"the later version", "PLW (c)Tresselby, Inc.\r\nVantrell V1.1\r\nX\r\n", true, "X"},
      {"other second line", "PLW (c)Tresselby, Inc.\r\nVantrell V1.2\r\nX\r\n", false, "X"},
      {"second line with a trailing blank", "PLW (c)Tresselby, Inc.\r\nVantrell V1.1 \r\nX\r\n", false,
       "X"},
      {"trailing blank", "PLW (c)Tresselby, Inc. \r\nVantrell V1.0\r\nX\r\n", false, "X"},
      {"lines run together", "PLW (c)Tresselby, Inc.Vantrell V1.0", false, ""},
      {"marker inside the signature", "PLW (c)Tresselby,\x1A Inc.\r\nVantrell V1.0\r\n", false, ""},
      {"empty file", "", false, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const FileHeaderLines lines = ReadHeaderLines(c.start);
    EXPECT_EQ(HasVehicleSignature(lines), c.vehicleFile) << c.name;
    EXPECT_EQ(lines.description, c.description) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
