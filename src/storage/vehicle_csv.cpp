#include "storage/vehicle_csv.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "storage/csv.h"
#include "system/cp437.h"
#include "system/outside_text.h"
#include "vehicle/class_labels.h"
#include "vehicle/formatting.h"
#include "vehicle/year_month.h"

namespace vantrell {

namespace {

// How a value is written: it is held in units of 10^-decimals (tenths of a
// mile, cents), written with exactly that many decimals.
struct Unit {
  int decimals;
};
constexpr Unit kDistance{1};
constexpr Unit kGallons{0};
constexpr Unit kMoney{2};

constexpr std::string_view kMonthColumn = "Month";
constexpr std::string_view kOdometerColumn = "Odometer";
constexpr std::string_view kGallonsColumn = "Gallons";

struct DerivedColumn {
  std::string_view name;
  int position;  // in MonthTotals
  Unit unit;
};
// clang-format off
constexpr DerivedColumn kDerivedColumns[] = {
    {"Total Expenses", 0, kMoney}, {"Miles Driven", 1, kDistance}, {"Cost Per Mile", 2, kMoney},
    {"Cost Per Day", 3, kMoney},   {"Miles Per Gallon", 4, kDistance},
};
// clang-format on

constexpr std::string_view kDescriptionColumn = "Description";
constexpr std::string_view kPriceColumn = "Purchase Price";
constexpr std::string_view kPurchaseMonthColumn = "Purchase Month";
constexpr std::string_view kPurchaseOdometerColumn = "Purchase Odometer";
constexpr std::size_t kDescriptionLength = 50;

std::int32_t DerivedValue(const MonthTotals& totals, int position) {
  switch (position) {
    case 0: return totals.totalExpense;
    case 1: return totals.milesDriven;
    case 2: return totals.costPerMile;
    case 3: return totals.costPerDay;
    default: return totals.milesPerGallon;
  }
}

// A value in its natural unit with all its decimals; empty for one not
// entered.
void ValueField(CsvWriter& csv, std::int32_t value, const Unit& unit) {
  csv.Field(value < 0 ? std::string() : FixedPointText(static_cast<std::uint32_t>(value), unit.decimals));
}

std::string CategoryFallbackName(int k) { return "Category " + std::to_string(k); }

Unit RecordUnit(int position) {
  if (position == MonthRecord::kGallonsPosition) return kGallons;
  if (position >= MonthRecord::kFirstExpensePosition) return kMoney;
  return kDistance;
}

// The record columns before the categories, by name.
std::string_view FixedRecordColumn(int position) {
  if (position == MonthRecord::kOdometerPosition) return kOdometerColumn;
  if (position == MonthRecord::kGallonsPosition) return kGallonsColumn;
  return kClassLabels[static_cast<std::size_t>(position)];
}

bool IsFixedColumnName(std::string_view name) {
  if (name == kMonthColumn) return true;
  for (int p = 0; p < MonthRecord::kFirstExpensePosition; ++p) {
    if (name == FixedRecordColumn(p)) return true;
  }
  for (const DerivedColumn& d : kDerivedColumns) {
    if (name == d.name) return true;
  }
  return false;
}

// The category number n of a column named "Category n", 1..20.
std::optional<int> FallbackCategory(std::string_view name) {
  constexpr std::string_view kPrefix = "Category ";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kPrefix.size());
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kCategoryCount) return std::nullopt;
  return n;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted += '"';
  quoted += OutsideText(text);
  quoted += '"';
  return quoted;
}

void TrimBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A value in its natural unit; empty gives NO_VALUE. On a fault, what says
// what is wrong.
bool ParseValue(std::string_view field, const Unit& unit, std::int32_t& value, std::string& what) {
  std::string_view text = field;
  TrimBlanks(text);
  if (text.empty()) {
    value = NO_VALUE;
    return true;
  }
  const bool negative = text.front() == '-';
  const std::string_view number = negative ? text.substr(1) : text;
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
  if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction)) {
    what = Quoted(field) + " is not a number";
    return false;
  }
  if (negative) {
    what = Quoted(field) + " is negative";
    return false;
  }
  const auto decimals = static_cast<std::size_t>(unit.decimals);
  if (fraction.size() > decimals) {
    what = Quoted(field) + (unit.decimals == 0 ? " has decimals; this column takes whole numbers"
                                               : " has more than " + std::to_string(unit.decimals) +
                                                     (unit.decimals == 1 ? " decimal" : " decimals"));
    return false;
  }
  // The value in the unit's parts (cents, tenths) is the digits of both
  // parts with the fraction filled up with zeros; counting stops just past
  // the largest value, however many digits follow.
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  std::int64_t parts = 0;
  const auto shift = [&](int digit) { parts = std::min<std::int64_t>(parts * 10 + digit, kLargest + 1); };
  for (const char c : whole) shift(c - '0');
  for (const char c : fraction) shift(c - '0');
  for (std::size_t i = fraction.size(); i < decimals; ++i) shift(0);
  if (parts > kLargest) {
    what = Quoted(field) + " is too large";
    return false;
  }
  value = static_cast<std::int32_t>(parts);
  return true;
}

// Text of the program (code page 437) from a UTF-8 field.
bool ParseText(const CsvField& field, std::size_t maxLength, std::string& text, std::string& what) {
  const std::optional<std::string> cp437 = Utf8ToCp437(field.text);
  if (!cp437) {
    what = "text that is not UTF-8 or holds characters code page 437 lacks";
    return false;
  }
  if (cp437->size() > maxLength) {
    what = Quoted(field.text) + " is longer than " + std::to_string(maxLength) + " characters";
    return false;
  }
  text = *cp437;
  return true;
}

bool Fail(CsvProblem& problem, int line, int column, std::string what) {
  problem = {line, column, {}, std::move(what)};
  return false;
}

// A fault in a value names its column's header too.
bool FailInColumn(CsvProblem& problem, const std::vector<std::string>& header, const CsvField& field,
                  int column, std::string what) {
  problem = {field.line, column, header[static_cast<std::size_t>(column - 1)], std::move(what)};
  return false;
}

std::vector<std::string> FieldTexts(const CsvRecord& record) {
  std::vector<std::string> texts;
  texts.reserve(record.fields.size());
  for (const CsvField& field : record.fields) texts.emplace_back(field.text);
  return texts;
}

// The records of a CSV text, a header and the rows under it, each row as
// many fields as the header. A fault in the CSV itself is named before a
// row of the wrong length, wherever each stands, and both before anything
// the fields say. False, with problem filled, at the first fault.
bool ReadTable(std::string_view text, CsvTable& table, CsvProblem& problem) {
  table = ReadCsv(text);
  if (table.error) return Fail(problem, table.error->line, table.error->column, table.error->what);
  if (table.records.empty()) return Fail(problem, 1, 0, "no header row");
  const std::size_t headerFields = table.records.front().fields.size();
  for (const CsvRecord& row : table.records) {
    if (row.fields.size() != headerFields) {
      return Fail(problem, row.line, 0,
                  "the row has " + std::to_string(row.fields.size()) + " fields, the header " +
                      std::to_string(headerFields));
    }
  }
  return true;
}

// What one header column of the month rows stands for.
struct MonthColumn {
  enum class Kind { Month, Value, Derived } kind = Kind::Derived;
  int position = 0;  // MonthRecord position for a value
  Unit unit{};       // and its unit
};

bool MatchMonthHeader(const CsvRecord& header, const CategoryNames& names, std::vector<MonthColumn>& columns,
                      CsvProblem& problem) {
  // A category is found under the name the export gives it, so that names
  // which repeat or look like another's "Category N" still come back to
  // their own category.
  const std::array<std::string, kCategoryCount> categoryColumns = CategoryColumnNames(names);
  // What a column stands for, to find two that stand for the same: a
  // MonthRecord position, or one of these.
  constexpr int kMonthKey = MonthRecord::kValueCount;
  constexpr int kFirstDerivedKey = kMonthKey + 1;
  std::map<int, int> taken;  // what a column stands for -> the column
  bool haveMonth = false;
  for (std::size_t c = 0; c < header.fields.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    std::string name;
    std::string what;
    if (!ParseText(header.fields[c], std::numeric_limits<std::size_t>::max(), name, what)) {
      return Fail(problem, header.line, column, what);
    }
    MonthColumn described;
    int key = -1;
    if (name == kMonthColumn) {
      described.kind = MonthColumn::Kind::Month;
      key = kMonthKey;
      haveMonth = true;
    } else if (const auto derived = std::find_if(std::begin(kDerivedColumns), std::end(kDerivedColumns),
                                                 [&](const DerivedColumn& d) { return d.name == name; });
               derived != std::end(kDerivedColumns)) {
      key = kFirstDerivedKey + derived->position;
    } else {
      for (int p = 0; p < MonthRecord::kFirstExpensePosition && key < 0; ++p) {
        if (name == FixedRecordColumn(p)) key = p;
      }
      for (int k = 1; k <= kCategoryCount && key < 0; ++k) {
        if (categoryColumns[static_cast<std::size_t>(k - 1)] == name) key = MonthRecord::CategoryPosition(k);
      }
      if (key < 0) {
        if (const std::optional<int> k = FallbackCategory(name)) key = MonthRecord::CategoryPosition(*k);
      }
      if (key < 0)
        return Fail(problem, header.line, column, "unknown column " + Quoted(header.fields[c].text));
      described.kind = MonthColumn::Kind::Value;
      described.position = key;
      described.unit = RecordUnit(key);
    }
    if (const auto seen = taken.find(key); seen != taken.end()) {
      return Fail(problem, header.line, column,
                  "column " + Quoted(header.fields[c].text) + " stands for the same values as column " +
                      std::to_string(seen->second));
    }
    taken.emplace(key, column);
    columns.push_back(described);
  }
  if (!haveMonth) return Fail(problem, header.line, 0, "no \"Month\" column");
  return true;
}

}  // namespace

std::array<std::string, kCategoryCount> CategoryColumnNames(const CategoryNames& names) {
  std::array<std::string, kCategoryCount> columns;
  for (int k = 1; k <= kCategoryCount; ++k) {
    const std::string name = names[static_cast<std::size_t>(k - 1)].Text();
    const std::optional<int> fallback = FallbackCategory(name);
    const bool repeats =
        std::find(columns.begin(), columns.begin() + (k - 1), name) != columns.begin() + (k - 1);
    const bool usable =
        !name.empty() && !IsFixedColumnName(name) && !repeats && (!fallback || *fallback == k);
    columns[static_cast<std::size_t>(k - 1)] = usable ? name : CategoryFallbackName(k);
  }
  return columns;
}

std::string WriteMonthCsv(const VehicleData& vehicle, MonthIndex first, MonthIndex last) {
  const int firstRow = std::max<int>(first, 0);
  const int lastRow = std::min<int>(last, kLastMonth);
  CsvWriter csv;
  csv.Field(kMonthColumn);
  for (int p = 0; p < MonthRecord::kFirstExpensePosition; ++p) csv.Field(FixedRecordColumn(p));
  for (const std::string& name : CategoryColumnNames(vehicle.categoryNames)) csv.Field(Cp437ToUtf8(name));
  for (const DerivedColumn& d : kDerivedColumns) csv.Field(d.name);
  csv.EndRecord();
  for (int m = firstRow; m <= lastRow; ++m) {
    const auto index = static_cast<std::size_t>(m);
    const MonthValues values = ValuesOf(vehicle.months[index]);
    csv.Field(YearMonthText(static_cast<MonthIndex>(m)));
    for (int p = 0; p < MonthRecord::kValueCount; ++p) {
      ValueField(csv, values[static_cast<std::size_t>(p)], RecordUnit(p));
    }
    for (const DerivedColumn& d : kDerivedColumns) {
      ValueField(csv, DerivedValue(vehicle.totals[index], d.position), d.unit);
    }
    csv.EndRecord();
  }
  return csv.Take();
}

std::string WriteBackgroundCsv(const VehicleData& vehicle) {
  CsvWriter csv;
  for (const std::string_view name :
       {kDescriptionColumn, kPriceColumn, kPurchaseMonthColumn, kPurchaseOdometerColumn}) {
    csv.Field(name);
  }
  for (int k = 1; k <= kCategoryCount; ++k) csv.Field(CategoryFallbackName(k));
  csv.EndRecord();
  csv.Field(Cp437ToUtf8(vehicle.description));
  ValueField(csv, vehicle.purchasePrice, kMoney);
  csv.Field(YearMonthText(vehicle.purchaseDate));
  ValueField(csv, vehicle.purchaseOdometer, kDistance);
  for (const CategoryName& name : vehicle.categoryNames) csv.Field(Cp437ToUtf8(name.Text()));
  csv.EndRecord();
  return csv.Take();
}

bool ReadMonthCsv(std::string_view text, const CategoryNames& names, std::vector<CsvMonth>& months,
                  CsvProblem& problem) {
  months.clear();
  CsvTable table;
  if (!ReadTable(text, table, problem)) return false;
  const std::vector<CsvRecord>& records = table.records;
  const CsvRecord& headerRow = records.front();
  std::vector<MonthColumn> columns;
  if (!MatchMonthHeader(headerRow, names, columns, problem)) return false;
  const std::vector<std::string> header = FieldTexts(headerRow);
  const auto monthColumn = static_cast<std::size_t>(
      std::find_if(columns.begin(), columns.end(),
                   [](const MonthColumn& c) { return c.kind == MonthColumn::Kind::Month; }) -
      columns.begin());
  std::array<int, kMonthCount> lineOfMonth{};  // 0 for a month not read yet
  std::vector<CsvMonth> read;
  read.reserve(records.size() - 1);
  for (auto row = records.begin() + 1; row != records.end(); ++row) {
    CsvMonth month;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const CsvField& field = row->fields[c];
      const int column = static_cast<int>(c) + 1;
      std::string what;
      const MonthColumn& described = columns[c];
      const bool ok =
          described.kind == MonthColumn::Kind::Month ? ReadYearMonth(field.text, month.month, what)
          : described.kind == MonthColumn::Kind::Value
              ? ParseValue(field.text, described.unit, month.record.Value(described.position), what)
              : true;
      if (!ok) return FailInColumn(problem, header, field, column, what);
    }
    int& seen = lineOfMonth[static_cast<std::size_t>(month.month)];
    if (seen != 0) {
      return FailInColumn(
          problem, header, row->fields[monthColumn], static_cast<int>(monthColumn) + 1,
          "month " + YearMonthText(month.month) + " stands on line " + std::to_string(seen) + " already");
    }
    seen = row->line;
    read.push_back(month);
  }
  months = std::move(read);
  return true;
}

bool ReadBackgroundCsv(std::string_view text, VehicleData& vehicle, CsvProblem& problem) {
  CsvTable table;
  if (!ReadTable(text, table, problem)) return false;
  const std::vector<CsvRecord>& records = table.records;
  if (records.size() != 2) {
    return Fail(problem, records.back().line, 0,
                "the background is a header and one row of values; this has " +
                    std::to_string(records.size() - 1) + " rows of values");
  }
  const std::vector<std::string> header = FieldTexts(records[0]);
  const int headerLine = records[0].line;
  const std::vector<CsvField>& values = records[1].fields;
  std::map<std::string_view, int> seen;
  for (std::size_t c = 0; c < header.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    const std::string_view name = header[c];
    const CsvField& field = values[c];
    if (const auto [first, added] = seen.emplace(name, column); !added) {
      return Fail(problem, headerLine, column,
                  "column " + Quoted(name) + " repeats column " + std::to_string(first->second));
    }
    std::string what;
    bool ok = true;
    if (name == kDescriptionColumn) {
      ok = ParseText(field, kDescriptionLength, vehicle.description, what);
    } else if (name == kPriceColumn) {
      ok = ParseValue(field.text, kMoney, vehicle.purchasePrice, what);
    } else if (name == kPurchaseMonthColumn) {
      ok = ReadYearMonth(field.text, vehicle.purchaseDate, what);
    } else if (name == kPurchaseOdometerColumn) {
      ok = ParseValue(field.text, kDistance, vehicle.purchaseOdometer, what);
    } else if (const std::optional<int> k = FallbackCategory(name)) {
      std::string categoryName;
      ok = ParseText(field, kCategoryNameLength, categoryName, what);
      if (ok) vehicle.categoryNames[static_cast<std::size_t>(*k - 1)].Set(categoryName);
    } else {
      return Fail(problem, headerLine, column, "unknown column " + Quoted(name));
    }
    if (!ok) return FailInColumn(problem, header, field, column, what);
  }
  return true;
}

}  // namespace vantrell
