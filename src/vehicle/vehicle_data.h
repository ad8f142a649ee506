#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/file_stamp.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// A month number: 0 is January of kFirstYear, kLastMonth is the December a
// hundred years later; -1 is no month at all. Every table, window and field
// of months runs over this range; the older file format holds only its first
// forty years (see files/vehicle_file_version.h).
using MonthIndex = std::int16_t;
inline constexpr int kFirstYear = 1975;
inline constexpr int kMonthCount = 1200;
inline constexpr MonthIndex kLastMonth = kMonthCount - 1;
inline constexpr int kLastYear = kFirstYear + kMonthCount / 12 - 1;
inline constexpr MonthIndex NO_MONTH = -1;
inline constexpr int kLastGridFirstMonth = kMonthCount - 5;
static_assert(kMonthCount % 12 == 0, "the table ends with a December");
static_assert(kLastMonth <= INT16_MAX, "a month number fits the file's 16-bit fields");

// A value that was not entered.
inline constexpr std::int32_t NO_VALUE = -1;

// A derived figure too large for its 32-bit field (twenty expenses near the
// 32-bit limit, say) is held as this value. It is larger than any picture
// mask can show, so the field shows the overflow text instead of a wrapped
// or negative number.
inline constexpr std::int32_t kClampedValue = 2147483647;

inline constexpr int kCategoryCount = 20;
inline constexpr int kClassCount = 4;
inline constexpr int kCategoryNameLength = 15;

// One month of entered values, in the order the file stores them, in the
// vehicle's own units: odometer and classMiles in tenths of its distance
// unit, gallons in whole units of its fuel, expenses in hundredths of its
// currency.
struct MonthRecord {
  std::int32_t odometer = NO_VALUE;
  std::array<std::int32_t, kClassCount> classMiles{NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
  std::int32_t gallons = NO_VALUE;
  std::array<std::int32_t, kCategoryCount> expense{
      NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE,
      NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};

  static constexpr int kValueCount = 26;
  static constexpr int kOdometerPosition = 0;
  static constexpr int kFirstClassPosition = 1;
  static constexpr int kGallonsPosition = 5;
  static constexpr int kFirstExpensePosition = 6;
  // The position of expense category k (1..20) and of mileage class c
  // (1..4) in Value's order.
  static constexpr int CategoryPosition(int k) { return kFirstExpensePosition + k - 1; }
  static constexpr int ClassPosition(int c) { return kFirstClassPosition + c - 1; }
  // Value 0..25 in file order: odometer, classMiles 1..4, gallons, expense 1..20.
  // A position outside 0..25 throws std::out_of_range. Inline, since loads,
  // totals and reports call it for every value of every month.
  std::int32_t& Value(int position);
  std::int32_t Value(int position) const;

 private:
  [[noreturn]] static void ThrowPositionOutOfRange();
  template <typename Record>
  static auto& ValueAt(Record& record, int position);
};

// Both accessors share one lookup so the order of the fields is written once.
template <typename Record>
auto& MonthRecord::ValueAt(Record& record, int position) {
  if (position == kOdometerPosition) return record.odometer;
  if (position >= kFirstClassPosition && position < kGallonsPosition) {
    return record.classMiles[static_cast<std::size_t>(position - kFirstClassPosition)];
  }
  if (position == kGallonsPosition) return record.gallons;
  if (position >= kFirstExpensePosition && position < kValueCount) {
    return record.expense[static_cast<std::size_t>(position - kFirstExpensePosition)];
  }
  ThrowPositionOutOfRange();
}

inline std::int32_t& MonthRecord::Value(int position) { return ValueAt(*this, position); }
inline std::int32_t MonthRecord::Value(int position) const { return ValueAt(*this, position); }

// A month's 26 values in Value's order as one array: the members stand in
// that order with nothing between them, so a whole record converts at once
// (for the file's blocks of 104 bytes, and for passes over every value).
using MonthValues = std::array<std::int32_t, MonthRecord::kValueCount>;
static_assert(offsetof(MonthRecord, odometer) == sizeof(std::int32_t) * MonthRecord::kOdometerPosition);
static_assert(offsetof(MonthRecord, classMiles) == sizeof(std::int32_t) * MonthRecord::kFirstClassPosition);
static_assert(offsetof(MonthRecord, gallons) == sizeof(std::int32_t) * MonthRecord::kGallonsPosition);
static_assert(offsetof(MonthRecord, expense) == sizeof(std::int32_t) * MonthRecord::kFirstExpensePosition);
static_assert(sizeof(MonthRecord) == sizeof(MonthValues));
inline MonthValues ValuesOf(const MonthRecord& record) { return std::bit_cast<MonthValues>(record); }
inline MonthRecord RecordOf(const MonthValues& values) { return std::bit_cast<MonthRecord>(values); }

// Figures derived from one month; never stored. Distances, fuel and economy
// are in the vehicle's own units (vehicle_units.h): milesDriven is the
// distance driven, costPerMile the cost per unit of distance, milesPerGallon
// the economy in tenths of the unit it is shown in.
struct MonthTotals {
  std::int32_t totalExpense = NO_VALUE;
  std::int32_t milesDriven = NO_VALUE;
  std::int32_t costPerMile = NO_VALUE;
  std::int32_t costPerDay = NO_VALUE;
  std::int32_t milesPerGallon = NO_VALUE;
};

using MonthTable = std::array<MonthRecord, kMonthCount>;
using MonthTotalsTable = std::array<MonthTotals, kMonthCount>;

// A category name slot as the file stores it: a length byte, then 15
// character bytes of which only the first `length` count.
struct CategoryName {
  std::uint8_t length = 0;
  std::array<std::uint8_t, kCategoryNameLength> chars{};

  // The significant characters; a length byte above 15 (from a damaged
  // file) counts as 15.
  std::string Text() const;
  // Takes at most the first 15 characters; the unused bytes are cleared so
  // that the stored slot depends only on the name.
  void Set(const std::string& text);
};
static_assert(sizeof(CategoryName) == 16);
using CategoryNames = std::array<CategoryName, kCategoryCount>;  // index 0 is category 1

// The vehicle being worked on, with the state of its file.
struct VehicleData {
  MonthTable months;
  MonthTotalsTable totals;
  CategoryNames categoryNames{};

  std::int32_t purchasePrice = NO_VALUE;
  MonthIndex purchaseDate = 0;
  std::int32_t purchaseOdometer = 0;

  MonthIndex firstDataMonth = NO_MONTH;
  MonthIndex lastDataMonth = NO_MONTH;
  MonthIndex summaryFirstMonth = 0;
  MonthIndex summaryLastMonth = 0;
  // Set once the user has chosen the summary range (F4 on a summary page or
  // a report's range prompt); until then the range follows the months with
  // data as they are entered.
  bool summaryRangeChosen = false;
  MonthIndex gridFirstMonth = 0;
  MonthIndex gridCursorMonth = 0;
  MonthIndex currentMonth = 0;

  VehicleUnits units;
  std::string description;    // code page 437, at most 50 characters
  std::string dataDirectory;  // ends with '/' once set
  std::string fileName;       // at most 8 characters, no extension
  bool fileLoaded = false;
  bool fileModified = false;
  // The file as this program last loaded or saved it (its path as the file
  // system has it, links followed), so that a save notices when someone
  // else has saved over it since. Empty path: none.
  std::string knownFilePath;
  FileStamp knownFileStamp;
  // The file this vehicle belongs to: the one it was loaded from (or whose
  // recovery copy it was), created as, or last saved to, as VehicleFilePath
  // gives it. Its recovery copy is kept beside this file, whatever name the
  // status line shows meanwhile. Empty: none.
  std::string ownFilePath;
};

}  // namespace vantrell
