#include "storage/vehicle_csv.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "storage/csv.h"
#include "storage/import_units.h"
#include "system/cp437.h"
#include "system/outside_text.h"
#include "vehicle/class_labels.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"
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

// What a column's values are measured in, which its header names.
enum class Measure { None, Distance, Fuel, Money, Economy };

struct DerivedColumn {
  std::string_view name;  // as the default units word it
  int position;           // in MonthTotals
  Unit unit;
  Measure measure;
};
// clang-format off
constexpr DerivedColumn kDerivedColumns[] = {
    {"Total Expenses", 0, kMoney, Measure::Money},  {"Miles Driven", 1, kDistance, Measure::None},
    {"Cost Per Mile", 2, kMoney, Measure::Money},   {"Cost Per Day", 3, kMoney, Measure::Money},
    {"Miles Per Gallon", 4, kDistance, Measure::Economy},
};
// clang-format on
constexpr int kDistanceDrivenPosition = 1;
constexpr int kCostPerDistancePosition = 2;
constexpr int kEconomyPosition = 4;

// The fuel column is named for its unit, in the order of FuelUnit.
constexpr std::array<std::string_view, 3> kFuelColumns = {"Gallons", "Imperial Gallons", "Litres"};
// The economy column, in the order of EconomyUnit.
constexpr std::array<std::string_view, 3> kEconomyColumns = {"Miles Per Gallon", "Litres Per 100 Km",
                                                             "Km Per Litre"};

constexpr std::string_view kDescriptionColumn = "Description";
constexpr std::string_view kPriceColumn = "Purchase Price";
constexpr std::string_view kPurchaseMonthColumn = "Purchase Month";
constexpr std::string_view kPurchaseOdometerColumn = "Purchase Odometer";
constexpr std::string_view kDistanceUnitColumn = "Distance Unit";
constexpr std::string_view kFuelUnitColumn = "Fuel Unit";
constexpr std::string_view kEconomyUnitColumn = "Economy Unit";
constexpr std::string_view kCurrencyColumn = "Currency";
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

// The unit a header names in brackets after its name: "Odometer (km)" is
// "Odometer" and "km". False for a header without brackets at its end.
bool SplitUnitWord(std::string_view header, std::string_view& base, std::string_view& word) {
  if (!header.ends_with(')')) return false;
  const std::size_t open = header.rfind(" (");
  if (open == std::string_view::npos) return false;
  base = header.substr(0, open);
  word = header.substr(open + 2, header.size() - open - 3);
  return true;
}

// A header with its unit in brackets; the default unit is not named.
std::string WithUnitWord(std::string_view name, std::string_view word) {
  std::string header(name);
  if (!word.empty()) {
    header += " (";
    header += word;
    header += ')';
  }
  return header;
}

std::string_view DistanceMark(const VehicleUnits& units) {
  return units.distance == DistanceUnit::Miles ? std::string_view{} : DistanceWord(units.distance);
}

std::string_view CurrencyMark(const VehicleUnits& units) { return units.currency; }

std::optional<DistanceUnit> DistanceOfWord(std::string_view word) {
  for (const DistanceUnit unit : {DistanceUnit::Miles, DistanceUnit::Kilometres}) {
    if (DistanceWord(unit) == word) return unit;
  }
  return std::nullopt;
}

std::optional<FuelUnit> FuelOfWord(std::string_view word) {
  for (const FuelUnit unit : {FuelUnit::UsGallons, FuelUnit::ImperialGallons, FuelUnit::Litres}) {
    if (FuelWord(unit) == word) return unit;
  }
  return std::nullopt;
}

std::optional<EconomyUnit> EconomyOfWord(std::string_view word) {
  for (const EconomyUnit unit :
       {EconomyUnit::MilesPerGallon, EconomyUnit::LitresPer100Km, EconomyUnit::KmPerLitre}) {
    if (EconomyWord(unit) == word) return unit;
  }
  return std::nullopt;
}

// A currency as a file names it: "$" for the dollar sign, else the code;
// "" stands for the dollar sign in VehicleUnits.
std::optional<std::string> CurrencyOfWord(std::string_view word) {
  if (word == "$") return std::string();
  if (IsCurrencyCode(word)) return std::string(word);
  return std::nullopt;
}

// The name a derived column has in the vehicle's units.
std::string DerivedColumnName(const DerivedColumn& d, const VehicleUnits& units) {
  const UnitNames names = NamesOf(units);
  switch (d.position) {
    case kDistanceDrivenPosition: return std::string(names.distanceShort) + " Driven";
    case kCostPerDistancePosition:
      return WithUnitWord("Cost Per " + std::string(names.perDistance), CurrencyMark(units));
    default: break;
  }
  if (d.measure == Measure::Economy)
    return std::string(kEconomyColumns[static_cast<std::size_t>(units.economy)]);
  return WithUnitWord(d.name, CurrencyMark(units));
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

// The record columns before the fuel, by name in the default units.
std::string_view DistanceColumn(int position) {
  if (position == MonthRecord::kOdometerPosition) return kOdometerColumn;
  return kClassLabels[static_cast<std::size_t>(position)];
}

// The derived columns whose header may carry a currency, under each name
// a unit gives them.
struct MoneyDerivedName {
  std::string_view name;
  int position;
};
constexpr MoneyDerivedName kMoneyDerivedNames[] = {
    {"Total Expenses", 0}, {"Cost Per Mile", 2}, {"Cost Per Km", 2}, {"Cost Per Day", 3}};
constexpr std::string_view kDistanceDrivenNames[] = {"Miles Driven", "Km Driven"};

// What a header of a fixed or derived month column names: the column, and
// whether a unit word stands in brackets after it (which the caller reads).
struct FixedHeader {
  enum class Kind { Month, Value, Derived } kind = Kind::Derived;
  int position = 0;  // MonthRecord position of a value, MonthTotals one of a derived column
  Measure measure = Measure::None;
  bool marked = false;    // whether a unit word stands in brackets
  FuelUnit fuel{};        // the fuel column's unit, which its name gives
  EconomyUnit economy{};  // the economy column's
};

std::optional<FixedHeader> MatchFixedHeader(std::string_view name) {
  FixedHeader fixed;
  if (name == kMonthColumn) {
    fixed.kind = FixedHeader::Kind::Month;
    return fixed;
  }
  for (std::size_t i = 0; i < kFuelColumns.size(); ++i) {
    if (name == kFuelColumns[i]) {
      fixed.kind = FixedHeader::Kind::Value;
      fixed.position = MonthRecord::kGallonsPosition;
      fixed.measure = Measure::Fuel;
      fixed.fuel = static_cast<FuelUnit>(i);
      return fixed;
    }
  }
  for (std::size_t i = 0; i < kEconomyColumns.size(); ++i) {
    if (name == kEconomyColumns[i]) {
      fixed.position = kEconomyPosition;
      fixed.measure = Measure::Economy;
      fixed.economy = static_cast<EconomyUnit>(i);
      return fixed;
    }
  }
  for (const std::string_view driven : kDistanceDrivenNames) {
    if (name == driven) {
      fixed.position = kDistanceDrivenPosition;
      return fixed;
    }
  }
  // The name as it stands, or before a unit word in brackets.
  std::string_view base = name;
  std::string_view word;
  fixed.marked = SplitUnitWord(name, base, word);
  for (int p = 0; p < MonthRecord::kGallonsPosition; ++p) {
    if (base == DistanceColumn(p)) {
      fixed.kind = FixedHeader::Kind::Value;
      fixed.position = p;
      fixed.measure = Measure::Distance;
      return fixed;
    }
  }
  for (const MoneyDerivedName& money : kMoneyDerivedNames) {
    if (base == money.name) {
      fixed.position = money.position;
      fixed.measure = Measure::Money;
      return fixed;
    }
  }
  return std::nullopt;
}

bool IsFixedColumnName(std::string_view name) { return MatchFixedHeader(name).has_value(); }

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

// The unit a header's word names, checked against what the word may be.
// False, with what filled, for a word that names no such unit.
bool ReadDistanceWord(bool marked, std::string_view word, DistanceUnit& unit, std::string& what) {
  if (!marked) {
    unit = DistanceUnit::Miles;
    return true;
  }
  const std::optional<DistanceUnit> read = DistanceOfWord(word);
  if (!read) {
    what = "unknown distance unit " + Quoted(word) + " (mi or km)";
    return false;
  }
  unit = *read;
  return true;
}

constexpr std::string_view kCurrencyChoice = " ($ or a currency code of three capitals, such as EUR)";

bool ReadCurrencyWord(bool marked, std::string_view word, std::string& currency, std::string& what) {
  if (!marked) {
    currency.clear();
    return true;
  }
  const std::optional<std::string> read = CurrencyOfWord(word);
  if (!read) {
    what = "unknown currency " + Quoted(word) + std::string(kCurrencyChoice);
    return false;
  }
  currency = *read;
  return true;
}

// What one header column of the month rows stands for.
struct MonthColumn {
  enum class Kind { Month, Value, Derived } kind = Kind::Derived;
  int position = 0;  // MonthRecord position for a value
  Unit unit{};       // and its unit
  // A distance or fuel is read in the unit its header names and kept in the
  // vehicle's.
  Measure measure = Measure::None;
  DistanceUnit distanceFrom{}, distanceTo{};
  FuelUnit fuelFrom{}, fuelTo{};
};

// The category a header stands for: the name its column has (as
// CategoryColumnNames gives it) or "Category N", either with the currency in
// brackets after it. The whole header is tried first, so that a name of
// a dollar vehicle's category that ends in brackets is its own.
std::optional<int> MatchCategoryHeader(std::string_view name,
                                       const std::array<std::string, kCategoryCount>& columns, bool& marked) {
  const auto categoryOf = [&](std::string_view text) -> std::optional<int> {
    for (int k = 1; k <= kCategoryCount; ++k) {
      if (columns[static_cast<std::size_t>(k - 1)] == text) return k;
    }
    return FallbackCategory(text);
  };
  marked = false;
  if (const std::optional<int> k = categoryOf(name)) return k;
  std::string_view base;
  std::string_view word;
  if (!SplitUnitWord(name, base, word)) return std::nullopt;
  marked = true;
  return categoryOf(base);
}

bool MatchMonthHeader(const CsvRecord& header, const CategoryNames& names, ImportUnits& units,
                      std::vector<MonthColumn>& columns, CsvProblem& problem) {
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
  // The economy column, whose unit is looked at once the fuel's is known.
  int economyColumn = 0;
  EconomyUnit economy{};
  for (std::size_t c = 0; c < header.fields.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    std::string name;
    std::string what;
    if (!ParseText(header.fields[c], std::numeric_limits<std::size_t>::max(), name, what)) {
      return Fail(problem, header.line, column, what);
    }
    // The unit word as the CSV spells it, to match and to quote.
    std::string_view spelledBase;
    std::string_view word;
    SplitUnitWord(header.fields[c].text, spelledBase, word);
    const auto failInUnit = [&](std::string message) {
      problem = {header.line, column, std::string(header.fields[c].text), std::move(message)};
      return false;
    };
    MonthColumn described;
    int key = -1;
    bool moneyMarked = false;
    bool money = false;
    if (const std::optional<FixedHeader> fixed = MatchFixedHeader(name)) {
      if (fixed->kind == FixedHeader::Kind::Month) {
        described.kind = MonthColumn::Kind::Month;
        key = kMonthKey;
        haveMonth = true;
      } else if (fixed->kind == FixedHeader::Kind::Derived) {
        key = kFirstDerivedKey + fixed->position;
        if (fixed->measure == Measure::Economy) {
          economyColumn = column;
          economy = fixed->economy;
        }
        money = fixed->measure == Measure::Money;
        moneyMarked = fixed->marked;
      } else {
        key = fixed->position;
        described.kind = MonthColumn::Kind::Value;
        described.position = key;
        described.unit = RecordUnit(key);
        described.measure = fixed->measure;
        if (fixed->measure == Measure::Distance) {
          if (!ReadDistanceWord(fixed->marked, word, described.distanceFrom, what)) return failInUnit(what);
          described.distanceTo = units.Distance(described.distanceFrom);
        } else {
          described.fuelFrom = fixed->fuel;
          if (!units.Fuel(described.fuelFrom, described.fuelTo, what)) return failInUnit(what);
        }
      }
    } else if (const std::optional<int> k = MatchCategoryHeader(name, categoryColumns, moneyMarked)) {
      key = MonthRecord::CategoryPosition(*k);
      described.kind = MonthColumn::Kind::Value;
      described.position = key;
      described.unit = RecordUnit(key);
      money = true;
    } else {
      return Fail(problem, header.line, column, "unknown column " + Quoted(header.fields[c].text));
    }
    if (money) {
      std::string currency;
      if (!ReadCurrencyWord(moneyMarked, word, currency, what) || !units.Currency(currency, what)) {
        return failInUnit(what);
      }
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
  if (economyColumn != 0) {
    std::string what;
    if (!units.Economy(economy, what)) {
      const CsvField& field = header.fields[static_cast<std::size_t>(economyColumn - 1)];
      problem = {header.line, economyColumn, std::string(field.text), what};
      return false;
    }
  }
  return true;
}

// A value read in its column's unit, in the vehicle's; false with what
// filled when it does not fit there.
bool ConvertValue(const MonthColumn& column, std::string_view field, std::int32_t& value, std::string& what) {
  const bool fits = column.measure == Measure::Distance
                        ? ConvertImportedDistance(value, column.distanceFrom, column.distanceTo)
                    : column.measure == Measure::Fuel
                        ? ConvertImportedFuel(value, column.fuelFrom, column.fuelTo)
                        : true;
  if (!fits) {
    const std::string_view to =
        column.measure == Measure::Distance ? DistanceWord(column.distanceTo) : FuelWord(column.fuelTo);
    what = Quoted(field) + " is too large once converted to " + std::string(to);
  }
  return fits;
}

// The headers of the categories: their column names, with the currency
// code after them in brackets where the vehicle has one. A name that would
// then read as another category's column name is written as "Category N".
std::array<std::string, kCategoryCount> CategoryHeaders(const CategoryNames& names,
                                                        const VehicleUnits& units) {
  const std::array<std::string, kCategoryCount> columns = CategoryColumnNames(names);
  if (units.HasDollarSign()) return columns;
  std::array<std::string, kCategoryCount> headers;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    std::string header = WithUnitWord(columns[k], units.currency);
    if (std::find(columns.begin(), columns.end(), header) != columns.end()) {
      header = WithUnitWord(CategoryFallbackName(static_cast<int>(k) + 1), units.currency);
    }
    headers[k] = std::move(header);
  }
  return headers;
}

// A unit column of the background: its column and the word in its value.
struct BackgroundUnit {
  int column = 0;  // 0 where the background has none
  std::string_view word;
};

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
  const VehicleUnits& units = vehicle.units;
  CsvWriter csv;
  csv.Field(kMonthColumn);
  for (int p = 0; p < MonthRecord::kGallonsPosition; ++p)
    csv.Field(WithUnitWord(DistanceColumn(p), DistanceMark(units)));
  csv.Field(kFuelColumns[static_cast<std::size_t>(units.fuel)]);
  for (const std::string& name : CategoryHeaders(vehicle.categoryNames, units)) csv.Field(Cp437ToUtf8(name));
  for (const DerivedColumn& d : kDerivedColumns) csv.Field(DerivedColumnName(d, units));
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
  const VehicleUnits& units = vehicle.units;
  // A vehicle in the default units is written as before the units were
  // kept: a background without unit columns is in them.
  const bool unitColumns = !units.IsDefault();
  CsvWriter csv;
  for (const std::string_view name :
       {kDescriptionColumn, kPriceColumn, kPurchaseMonthColumn, kPurchaseOdometerColumn}) {
    csv.Field(name);
  }
  if (unitColumns) {
    for (const std::string_view name :
         {kDistanceUnitColumn, kFuelUnitColumn, kEconomyUnitColumn, kCurrencyColumn}) {
      csv.Field(name);
    }
  }
  for (int k = 1; k <= kCategoryCount; ++k) csv.Field(CategoryFallbackName(k));
  csv.EndRecord();
  csv.Field(Cp437ToUtf8(vehicle.description));
  ValueField(csv, vehicle.purchasePrice, kMoney);
  csv.Field(YearMonthText(vehicle.purchaseDate));
  ValueField(csv, vehicle.purchaseOdometer, kDistance);
  if (unitColumns) {
    csv.Field(DistanceWord(units.distance));
    csv.Field(FuelWord(units.fuel));
    csv.Field(EconomyWord(units.economy));
    csv.Field(units.HasDollarSign() ? "$" : units.currency);
  }
  for (const CategoryName& name : vehicle.categoryNames) csv.Field(Cp437ToUtf8(name.Text()));
  csv.EndRecord();
  return csv.Take();
}

bool ReadMonthCsv(std::string_view text, const CategoryNames& names, ImportUnits& units,
                  std::vector<CsvMonth>& months, CsvProblem& problem) {
  months.clear();
  CsvTable table;
  if (!ReadTable(text, table, problem)) return false;
  const std::vector<CsvRecord>& records = table.records;
  const CsvRecord& headerRow = records.front();
  std::vector<MonthColumn> columns;
  if (!MatchMonthHeader(headerRow, names, units, columns, problem)) return false;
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
      bool ok = true;
      if (described.kind == MonthColumn::Kind::Month) {
        ok = ReadYearMonth(field.text, month.month, what);
      } else if (described.kind == MonthColumn::Kind::Value) {
        std::int32_t& value = month.record.Value(described.position);
        ok = ParseValue(field.text, described.unit, value, what) &&
             ConvertValue(described, field.text, value, what);
      }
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

bool ReadBackgroundCsv(std::string_view text, VehicleData& vehicle, ImportUnits& units, CsvProblem& problem) {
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
  // The header first, whole: then the units, which the values are in.
  BackgroundUnit distance, fuel, economy, currency;
  std::map<std::string_view, int> seen;
  for (std::size_t c = 0; c < header.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    const std::string_view name = header[c];
    if (const auto [first, added] = seen.emplace(name, column); !added) {
      return Fail(problem, headerLine, column,
                  "column " + Quoted(name) + " repeats column " + std::to_string(first->second));
    }
    BackgroundUnit* unit = name == kDistanceUnitColumn  ? &distance
                           : name == kFuelUnitColumn    ? &fuel
                           : name == kEconomyUnitColumn ? &economy
                           : name == kCurrencyColumn    ? &currency
                                                        : nullptr;
    if (unit != nullptr) {
      std::string_view word = values[c].text;
      TrimBlanks(word);
      *unit = {column, word};
      continue;
    }
    const bool known = name == kDescriptionColumn || name == kPriceColumn || name == kPurchaseMonthColumn ||
                       name == kPurchaseOdometerColumn || FallbackCategory(name).has_value();
    if (!known) return Fail(problem, headerLine, column, "unknown column " + Quoted(name));
  }
  const auto failInUnit = [&](const BackgroundUnit& unit, std::string what) {
    return FailInColumn(problem, header, values[static_cast<std::size_t>(unit.column - 1)], unit.column,
                        std::move(what));
  };
  // A background without a unit column is in the default unit of its kind.
  DistanceUnit odometerUnit = DistanceUnit::Miles;
  std::string what;
  if (distance.column != 0) {
    const std::optional<DistanceUnit> read = DistanceOfWord(distance.word);
    if (!read) return failInUnit(distance, "unknown distance unit " + Quoted(distance.word) + " (mi or km)");
    odometerUnit = *read;
    units.Distance(odometerUnit);
  }
  if (fuel.column != 0) {
    const std::optional<FuelUnit> read = FuelOfWord(fuel.word);
    if (!read) return failInUnit(fuel, "unknown fuel unit " + Quoted(fuel.word) + " (gal, impgal or L)");
    FuelUnit kept{};
    if (!units.Fuel(*read, kept, what)) return failInUnit(fuel, what);
  }
  if (economy.column != 0) {
    const std::optional<EconomyUnit> read = EconomyOfWord(economy.word);
    if (!read) {
      return failInUnit(economy, "unknown economy unit " + Quoted(economy.word) + " (MPG, L/100km or km/L)");
    }
    if (!units.Economy(*read, what)) return failInUnit(economy, what);
  }
  if (currency.column != 0) {
    std::string code;
    if (!ReadCurrencyWord(true, currency.word, code, what) || !units.Currency(code, what)) {
      return failInUnit(currency, what);
    }
  }
  for (std::size_t c = 0; c < header.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    const std::string_view name = header[c];
    const CsvField& field = values[c];
    bool ok = true;
    if (name == kDescriptionColumn) {
      ok = ParseText(field, kDescriptionLength, vehicle.description, what);
    } else if (name == kPriceColumn) {
      ok = (currency.column != 0 || units.Currency("", what)) &&
           ParseValue(field.text, kMoney, vehicle.purchasePrice, what);
    } else if (name == kPurchaseMonthColumn) {
      ok = ReadYearMonth(field.text, vehicle.purchaseDate, what);
    } else if (name == kPurchaseOdometerColumn) {
      const DistanceUnit to = units.Distance(odometerUnit);
      ok = ParseValue(field.text, kDistance, vehicle.purchaseOdometer, what);
      if (ok && !ConvertImportedDistance(vehicle.purchaseOdometer, odometerUnit, to)) {
        ok = false;
        what = Quoted(field.text) + " is too large once converted to " + std::string(DistanceWord(to));
      }
    } else if (const std::optional<int> k = FallbackCategory(name)) {
      std::string categoryName;
      ok = ParseText(field, kCategoryNameLength, categoryName, what);
      if (ok) vehicle.categoryNames[static_cast<std::size_t>(*k - 1)].Set(categoryName);
    }
    if (!ok) return FailInColumn(problem, header, field, column, what);
  }
  return true;
}

}  // namespace vantrell
