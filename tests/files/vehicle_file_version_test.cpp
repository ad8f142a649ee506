// Which version of the format a vehicle is written in, and what each version
// may hold when it is read.
#include "storage/vehicle_file_version.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/vehicle_file_harness.h"
#include "storage/vehicle_file_format.h"
#include "storage/vehicle_file_header.h"

namespace vantrell {
namespace {

using test_support::Int16At;
using test_support::kFirstRunOffset;
using test_support::kMonthCountOffset;
using test_support::kPurchaseDateOffset;
using test_support::kRunCountOffset;
using test_support::NewVehicle;
using test_support::SetInt16At;
using test_support::VehicleWithMonths;

// Months are counted from January 1975 as 0. December 2014 is 39 * 12 + 11 = 479, the last month
// V1.0 can hold, and December 2074 is 99 * 12 + 11 = 1199, the last for V1.1.
constexpr MonthIndex kDec2014 = 479;
constexpr MonthIndex kJan2015 = 480;
constexpr MonthIndex kDec2074 = 1199;

// The program line as a reader of the header sees it.
std::string ProgramLine(const std::string& bytes) { return ReadHeaderLines(bytes).programLine; }

// The header of a file with the given program line in place of the one
// written, the rest unchanged.
std::string WithProgramLine(const std::string& bytes, const std::string& programLine) {
  // The header is rebuilt at its fixed size and the rest is copied from the byte after it, so
  // counts and runs keep their offsets and only the program line can change how they are read.
  const FileHeaderLines lines = ReadHeaderLines(bytes);
  return BuildFileHeader(programLine, lines.description) + bytes.substr(kFileHeaderSize);
}

// Either the last month with data or the purchase date is enough to require V1.1. The cases stand
// on both sides of the step from 479 to 480, and one has a single run crossing it. Each file is
// also read back, so a version chosen too low would show up as a failed load.
TEST(VehicleFileVersion, TheLastMonthAndThePurchaseDateChooseTheVersion) {
  struct Case {
    const char* name;
    std::vector<int> months;
    MonthIndex purchaseDate;
    const char* programLine;
  };
  const std::vector<Case> cases = {
      {"no data", {}, 11, "Vantrell V1.0"},
      {"data up to December 2014", {0, 300, kDec2014}, 11, "Vantrell V1.0"},
      {"bought in December 2014", {12}, kDec2014, "Vantrell V1.0"},
      {"one month in January 2015", {12, kJan2015}, 11, "Vantrell V1.1"},
      {"a run from December 2014 into 2015", {kDec2014, kJan2015}, 11, "Vantrell V1.1"},
      {"bought in January 2015, no data", {}, kJan2015, "Vantrell V1.1"},
      {"data in December 2074", {kDec2074}, 11, "Vantrell V1.1"},
  };
  for (const Case& c : cases) {
    auto vehicle = VehicleWithMonths(c.months);
    vehicle->purchaseDate = c.purchaseDate;
    const std::string bytes = EncodeVehicleFile(*vehicle);
    EXPECT_EQ(ProgramLine(bytes), c.programLine) << c.name;
    auto loaded = NewVehicle();
    ASSERT_TRUE(DecodeVehicleFile(bytes, *loaded).loaded) << c.name;
    EXPECT_EQ(loaded->purchaseDate, c.purchaseDate) << c.name;
    for (int m : c.months) EXPECT_EQ(loaded->months[m].odometer, 1000 * m + 1) << c.name << ", month " << m;
  }
}

// A file of the first forty years comes back byte for byte after a month in
// 2015 has been added and taken away again.
TEST(VehicleFileVersion, AMonthIn2015MakesV11AndTakingItAwayGivesTheV10FileBack) {
  const std::string file = test_support::ReadBytes(VANTRELL_FIXTURES "/vehicle/three_months.vtl");
  ASSERT_EQ(ProgramLine(file), "Vantrell V1.0");
  auto vehicle = NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(file, *vehicle).loaded);

  // Expense 0 alone makes the month count as having data. Month 480 does not touch the fixture's
  // last month, 15, so it becomes a run of its own and adds 4 + 104 = 108 bytes.
  vehicle->months[kJan2015].expense[0] = 4500;
  const std::string later = EncodeVehicleFile(*vehicle);
  EXPECT_EQ(ProgramLine(later), "Vantrell V1.1");
  // Only the program line's last digit, the counts and the new run differ.
  EXPECT_EQ(later.size(), file.size() + 4 + 104);
  EXPECT_EQ(Int16At(later, kMonthCountOffset), Int16At(file, kMonthCountOffset) + 1);
  EXPECT_EQ(Int16At(later, kRunCountOffset), Int16At(file, kRunCountOffset) + 1);
  // Compares the fixed fields between the header and the month count. The header differs by its
  // program line and the counts by one each, so both are left out.
  EXPECT_EQ(later.substr(kFileHeaderSize, kMonthCountOffset - kFileHeaderSize),
            file.substr(kFileHeaderSize, kMonthCountOffset - kFileHeaderSize));
  auto reloaded = NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(later, *reloaded).loaded);
  EXPECT_EQ(reloaded->months[kJan2015].expense[0], 4500);

  // The version is worked out afresh at each write and not remembered from the file that was
  // loaded: this vehicle came from a V1.1 file and is written as V1.0 again.
  reloaded->months[kJan2015].expense[0] = NO_VALUE;
  EXPECT_EQ(EncodeVehicleFile(*reloaded), file);
  // A month holding only zeros has no data, and leaves the file V1.0 too.
  reloaded->months[kJan2015].expense[0] = 0;
  EXPECT_EQ(EncodeVehicleFile(*reloaded), file);
}

// Covers both extremes: one run with the most records, 462 + 4 + 1200 * 104 = 125266 bytes, and
// the most runs, 600, since runs need a blank month between them. The first size is above 65535,
// so a 16-bit size or offset could not reach its end.
TEST(VehicleFileVersion, TheLargestFilesOfV11) {
  std::vector<int> all, everySecond;
  for (int m = 0; m <= kDec2074; ++m) all.push_back(m);
  for (int m = 0; m <= kDec2074; m += 2) everySecond.push_back(m);
  struct Case {
    const char* name;
    // Refers to the vectors above instead of copying them; they outlive the table.
    const std::vector<int>& months;
    std::size_t size;
    int monthCount;
    int runCount;
  };
  const Case cases[] = {
      {"every month of the hundred years", all, 462 + 4 + 1200 * 104, 1200, 1},
      {"every second month: 600 runs", everySecond, 462 + 600 * 108, 600, 600},
  };
  for (const Case& c : cases) {
    const auto vehicle = VehicleWithMonths(c.months);
    const std::string bytes = EncodeVehicleFile(*vehicle);
    EXPECT_EQ(ProgramLine(bytes), "Vantrell V1.1") << c.name;
    ASSERT_EQ(bytes.size(), c.size) << c.name;
    EXPECT_EQ(Int16At(bytes, kMonthCountOffset), c.monthCount) << c.name;
    EXPECT_EQ(Int16At(bytes, kRunCountOffset), c.runCount) << c.name;
    auto loaded = NewVehicle();
    ASSERT_TRUE(DecodeVehicleFile(bytes, *loaded).loaded) << c.name;
    for (int m = 0; m <= kDec2074; ++m) {
      ASSERT_EQ(loaded->months[m].odometer, vehicle->months[m].odometer) << c.name << ", month " << m;
    }
  }
}

// What each program line lets a file hold. The V1.1 file holds a run of
// November and December 2073 and one of December 2074.
TEST(VehicleFileVersion, MonthsAndDatesPastTheVersionsRangeAreDamage) {
  // Makes a fresh file on each call, so a case can overwrite fields without affecting the others.
  const auto v11File = [] { return EncodeVehicleFile(*VehicleWithMonths({1186, 1187, kDec2074})); };
  // Skips the first run, its count and first month and two records, and lands on the run of
  // December 2074 at 462 + 4 + 208 = 674. In a run the count comes first and the first month two
  // bytes later, hence the + 2 in the edits below.
  const std::size_t secondRun = kFirstRunOffset + 4 + 2 * 104;
  struct Case {
    const char* name;
    std::function<std::string()> file;
    bool loads;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"V1.1 as written", v11File, true},
      {"V1.1 run starting past December 2074",
       [&] {
         std::string f = v11File();
         SetInt16At(f, secondRun + 2, 1200);
         return f;
       },
       false},
      {"V1.1 run running past December 2074",
       [&] {
         std::string f = v11File();
         // The run still counts two months, so starting at 1199 it would cover 1199 and 1200. Its
         // start is in range but its end is not, so a check of the first month alone would let it
         // through.
         SetInt16At(f, kFirstRunOffset + 2, kDec2074);
         return f;
       },
       false},
      {"V1.1 bought in December 2074",
       [&] {
         std::string f = v11File();
         // 1199 is the last date allowed and 1200, in the next case, the first one refused. The
         // encoder brings dates into range when writing, so a date of 1200 has to be put into the
         // bytes afterwards.
         SetInt16At(f, kPurchaseDateOffset, kDec2074);
         return f;
       },
       true},
      {"V1.1 bought after December 2074",
       [&] {
         std::string f = v11File();
         SetInt16At(f, kPurchaseDateOffset, 1200);
         return f;
       },
       false},
      {"the same months under the V1.0 line", [&] { return WithProgramLine(v11File(), "Vantrell V1.0"); },
       false},
      {"under another program line, read as V1.0",
       [&] { return WithProgramLine(v11File(), "Some other program"); }, false},
      {"V1.0 bought in January 2015",
       [] {
         std::string f = EncodeVehicleFile(*VehicleWithMonths({12}));
         // Patched in after encoding, because setting the date on the vehicle would have made the
         // encoder write a V1.1 header.
         SetInt16At(f, kPurchaseDateOffset, kJan2015);
         return f;
       },
       false},
      {"V1.0 run in January 2015",
       [] {
         std::string f = EncodeVehicleFile(*VehicleWithMonths({12}));
         SetInt16At(f, kFirstRunOffset + 2, kJan2015);
         return f;
       },
       false},
      {"V1.0 run in December 2014", [] { return EncodeVehicleFile(*VehicleWithMonths({kDec2014})); },
       true},
      {"another program line with a run in December 2014",
       [] { return WithProgramLine(EncodeVehicleFile(*VehicleWithMonths({kDec2014})), "Vantrell V9.9"); },
       true},
      {"another program line bought in January 2015",
       [] {
         // An unknown program line is held to the V1.0 range: the month 479 of the case before
         // loads under it, while the purchase date 480 here does not.
         std::string f = WithProgramLine(EncodeVehicleFile(*VehicleWithMonths({12})), "Vantrell V9.9");
         SetInt16At(f, kPurchaseDateOffset, kJan2015);
         return f;
       },
       false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new vehicle for each case, so nothing decoded earlier can affect the result.
    auto vehicle = NewVehicle();
    EXPECT_EQ(DecodeVehicleFile(c.file(), *vehicle).loaded, c.loads) << c.name;
  }
}

// Being listed and being readable are separate questions: a line that is not listed still gets a
// range, the 480 months of V1.0. The line must match in letter case and carry no stray blank at
// its end. Units words belong to V1.1 only, so the same words after V1.0 make the line unknown.
TEST(VehicleFileVersion, ProgramLinesOfTheVersions) {
  struct Case {
    const char* line;
    bool listed;
    int monthCount;
  };
  // clang-format off
  const Case cases[] = {
      {"Vantrell V1.0", true, 480},      {"Vantrell V1.1", true, 1200},
      {"Vantrell V1.2", false, 480},     {"vantrell v1.1", false, 480},
      {"Vantrell V1.1 ", false, 480},    {"", false, 480},
      // Units words make a V1.1 line; the file is listed whatever they say.
      {"Vantrell V1.1 km L L/100km EUR", true, 1200},
      {"Vantrell V1.1 furlongs", true, 1200},
      {"Vantrell V1.0 km L L/100km EUR", false, 480},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(IsVehicleProgramLine(c.line), c.listed) << '"' << c.line << '"';
    EXPECT_EQ(VersionToRead(c.line).monthCount, c.monthCount) << '"' << c.line << '"';
  }
  // Half of each version's months, 480 / 2 and 1200 / 2, because at least one blank month
  // separates two runs.
  EXPECT_EQ(kVehicleFileV10.maxRunCount, 240);
  EXPECT_EQ(kVehicleFileV11.maxRunCount, 600);
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

using test_support::NewVehicle;
using test_support::VehicleWithMonths;

// Each set of units is written in the program line (V1.1 whatever the
// months), read back as it was, and written again byte for byte.
TEST(VehicleFileUnits, EachSetOfUnitsRoundTripsThroughTheFile) {
  struct Case {
    VehicleUnits units;
    const char* programLine;
  };
  // Only the default units are written without words. One difference is enough to have all four
  // written, as in the CAD case, where the distance, fuel and economy words are those of US units.
  // An empty currency is written as $ and must come back empty, or the comparison of units would
  // fail.
  const Case cases[] = {
      {VehicleUnits{}, "Vantrell V1.0"},
      {{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       "Vantrell V1.1 km L L/100km EUR"},
      {{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, "SEK"}, "Vantrell V1.1 km L km/L SEK"},
      {{DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       "Vantrell V1.1 mi impgal MPG GBP"},
      {{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "CAD"}, "Vantrell V1.1 mi gal MPG CAD"},
      {{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, ""}, "Vantrell V1.1 km L L/100km $"},
  };
  for (const Case& c : cases) {
    // The months all lie before 480, so where V1.1 appears the units alone have caused it.
    auto vehicle = VehicleWithMonths({12, 13, 200});
    vehicle->units = c.units;
    const std::string bytes = EncodeVehicleFile(*vehicle);
    EXPECT_EQ(ProgramLine(bytes), c.programLine);
    auto loaded = NewVehicle();
    const VehicleDecoding decoding = DecodeVehicleFile(bytes, *loaded);
    ASSERT_TRUE(decoding.loaded) << c.programLine;
    EXPECT_FALSE(decoding.unknownUnit) << c.programLine;
    EXPECT_EQ(loaded->units, c.units) << c.programLine;
    EXPECT_EQ(loaded->months[200].odometer, vehicle->months[200].odometer) << c.programLine;
    // Encodes the loaded vehicle rather than the one it came from, so a unit that was read wrongly
    // would show in the program line.
    EXPECT_EQ(EncodeVehicleFile(*loaded), bytes) << c.programLine;
  }
}

TEST(VehicleFileUnits, AFileInUnknownUnitsDoesNotLoadAndNamesTheWord) {
  auto vehicle = VehicleWithMonths({12});
  vehicle->units = {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
  const std::string bytes = EncodeVehicleFile(*vehicle);
  // The third line stops after two of the four words. It fails like the others, but there is no
  // word to name, so the reported word is present and empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Vantrell V1.1 km L L/100km euro", "euro"},
      {"Vantrell V1.1 leagues L L/100km EUR", "leagues"},
      {"Vantrell V1.1 km L", ""},
  };
  for (const auto& [line, word] : cases) {
    auto loaded = NewVehicle();
    // A marker value: the file has 12001 for this month, so finding 77 afterwards shows that the
    // decoder stopped before it stored the month.
    loaded->months[12].odometer = 77;
    const VehicleDecoding decoding = DecodeVehicleFile(WithProgramLine(bytes, line), *loaded);
    EXPECT_FALSE(decoding.loaded) << line;
    // Must hold before the next line looks inside the optional word.
    ASSERT_TRUE(decoding.unknownUnit) << line;
    EXPECT_EQ(*decoding.unknownUnit, word) << line;
    // Nothing of the months was read as if it were in known units.
    EXPECT_EQ(loaded->months[12].odometer, 77) << line;
  }
  // A file without units words is in miles, US gallons and dollars.
  auto plain = NewVehicle();
  // Given other units beforehand, so the test shows that loading resets them to the defaults
  // instead of leaving what the vehicle had.
  plain->units = vehicle->units;
  ASSERT_TRUE(DecodeVehicleFile(WithProgramLine(bytes, "Vantrell V1.1"), *plain).loaded);
  EXPECT_TRUE(plain->units.IsDefault());
}

}  // namespace
}  // namespace vantrell
