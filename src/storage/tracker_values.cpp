/*
 * Turns the text values of an export's records into numbers, dates and money in the units the
 * vehicle keeps. ReadTrackerValues goes over the records twice: first to settle the date order and
 * the decimal mark that the options leave open, then to read each value with what was settled.
 * Numbers pass through as whole millionths, so rounding happens once, at the step that needs a
 * coarser unit. The ImportUnits object is shared by all records: it supplies the vehicle's units
 * and refuses a fuel, economy or currency that does not go with them. The first fault ends the
 * reading, with a message that quotes the text as written.
 */
#include "storage/tracker_values.h"

#include <algorithm>
#include <array>
#include <optional>

#include "storage/tracker_columns.h"
#include "storage/tracker_currency.h"
#include "system/clock.h"
#include "system/outside_text.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_conversion.h"

namespace vantrell {

namespace {

// Numbers are held as whole millionths: 1.5 is 1500000.
constexpr std::int64_t kMicro = 1000000;
// Twelve digits before the point: more than any odometer, volume or sum of
// money a month can hold, and far from the 64-bit limit in millionths.
constexpr int kMaxWholeDigits = 12;
constexpr std::int64_t kMicroPerTenth = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Signs count as part of the number, so that the symbol scan in ReadExportNumber stops at them:
// "$-5" splits into "$" and "-5".
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == ','; }

// The separators of grouped digits besides '.' and ',': a blank, a
// no-break space and a narrow one (UTF-8), an apostrophe.
std::size_t GroupBlankAt(std::string_view text, std::size_t i) {
  // The result is a length in bytes, 0 for no separator, so that callers can step over the whole
  // UTF-8 sequence. i must be inside text; a sequence cut off by the end simply does not match.
  if (text[i] == ' ' || text[i] == '\'') return 1;
  if (text.compare(i, 2, "\xC2\xA0") == 0) return 2;
  if (text.compare(i, 3, "\xE2\x80\xAF") == 0) return 3;
  return 0;
}

std::string_view TrimSymbolBlanks(std::string_view text) {
  while (!text.empty() && GroupBlankAt(text, 0) > 0) text.remove_prefix(GroupBlankAt(text, 0));
  // An apostrophe is taken off the front but not off the end.
  while (!text.empty() &&
         (text.back() == ' ' || text.ends_with("\xC2\xA0") || text.ends_with("\xE2\x80\xAF"))) {
    text.remove_suffix(text.back() == ' ' ? 1 : text.ends_with("\xC2\xA0") ? 2 : 3);
  }
  return text;
}

std::string Quoted(std::string_view text) { return "\"" + OutsideText(text) + "\""; }

// An unknown mark gives a point too. ReadExportNumber turns away text with a separator under an
// unknown mark before that choice could matter.
char MarkChar(DecimalMark mark) { return mark == DecimalMark::kComma ? ',' : '.'; }

// What a number says of its decimal mark.
DecimalMark MarkEvidence(std::string_view text, NumberStyle style) {
  // Plain numbers have a fixed decimal point, so they say nothing about the rest of the export.
  if (style == NumberStyle::kPlain) return DecimalMark::kUnknown;
  const std::size_t point = text.rfind('.');
  const std::size_t comma = text.rfind(',');
  const bool hasPoint = point != std::string_view::npos;
  const bool hasComma = comma != std::string_view::npos;
  if (!hasPoint && !hasComma) return DecimalMark::kUnknown;
  // This style has no grouping, so a single separator is proof: "1.234" shows a point here, while
  // in the display style it stays open.
  if (style == NumberStyle::kLocalePlain) return hasComma ? DecimalMark::kComma : DecimalMark::kPoint;
  // Grouping comes before the decimal mark, so the later of the two is the mark: "1.234,56" shows
  // a comma.
  if (hasPoint && hasComma) return point > comma ? DecimalMark::kPoint : DecimalMark::kComma;
  const char sep = hasPoint ? '.' : ',';
  const std::size_t at = hasPoint ? point : comma;
  // A decimal mark stands once, so a repeated separator groups digits and the mark is the other
  // one: "1.234.567" shows a comma.
  if (text.find(sep) != at) return sep == '.' ? DecimalMark::kComma : DecimalMark::kPoint;  // grouping
  std::size_t digits = 0;
  while (at + 1 + digits < text.size() && IsDigit(text[at + 1 + digits])) ++digits;
  // Three digits after it could be a group of thousands.
  if (digits == 3) return DecimalMark::kUnknown;
  // Any other count of digits cannot be a group: "12.5" shows a point, "3,49" a comma.
  return sep == '.' ? DecimalMark::kPoint : DecimalMark::kComma;
}

bool HasSeparator(std::string_view text) {
  for (const char c : text) {
    if (c == '.' || c == ',') return true;
  }
  return false;
}

// The three numbers of a date, before any time after it.
struct DateParts {
  // The length as written is kept beside the value, because four digits are what marks a year.
  std::array<int, 3> value{};
  std::array<std::size_t, 3> digits{};
};

// False for text that is not three numbers of one to four digits with the same separator between
// them; parts may then be partly filled.
bool SplitDate(std::string_view text, DateParts& parts) {
  // The time after it, if any; a loop rather than find_first_of, which
  // looks each character up in the set with a call of its own.
  std::size_t end = 0;
  while (end < text.size() && text[end] != ' ' && text[end] != 'T') ++end;
  text = text.substr(0, end);
  if (text.ends_with(".")) text.remove_suffix(1);  // "09.03.2024." in some locales
  std::size_t at = 0;
  char separator = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    if (p > 0) {
      if (at >= text.size()) return false;
      // The first separator fixes the second: "2024-03/09" is refused.
      if (separator == 0) separator = text[at];
      if (text[at] != separator || (separator != '/' && separator != '.' && separator != '-')) return false;
      ++at;
    }
    std::size_t n = 0;
    int value = 0;
    // Stopping at five digits keeps value from overflowing on a long run, and still lets the check
    // below see that there were more than four.
    while (at < text.size() && IsDigit(text[at]) && n < 5) {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++n;
    }
    if (n == 0 || n > 4) return false;
    parts.value[p] = value;
    parts.digits[p] = n;
  }
  // Anything left after the third number makes the whole text no date.
  return at == text.size();
}

// Only a number above 12 tells day from month: "25/03/2024" is day first, "03/25/2024" month
// first, and "03/04/2024" leaves it open.
DateOrder DateEvidence(const DateParts& parts) {
  if (parts.digits[0] == 4) return DateOrder::kYearMonthDay;
  if (parts.value[0] > 12) return DateOrder::kDayMonthYear;
  if (parts.value[1] > 12) return DateOrder::kMonthDayYear;
  return DateOrder::kUnknown;
}

}  // namespace

std::string DateOrderText(DateOrder order) {
  switch (order) {
    case DateOrder::kMonthDayYear: return "month/day/year";
    case DateOrder::kDayMonthYear: return "day/month/year";
    case DateOrder::kYearMonthDay: return "year-month-day";
    default: return "unknown";
  }
}

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The date of text in order; what says what is wrong.
bool ReadDate(std::string_view text, DateOrder order, CalendarDate& date, std::string& what) {
  DateParts parts;
  if (!SplitDate(text, parts)) {
    what = Quoted(text) + " is not a date";
    return false;
  }
  // A leading four-digit number is a year whatever order was settled, which is why the first pass
  // need not settle anything for such dates.
  if (parts.digits[0] == 4) order = DateOrder::kYearMonthDay;
  // The places of year, month and day among the three parts. For 09/03/2024 read day first they
  // are 2, 1 and 0.
  const std::size_t y = order == DateOrder::kYearMonthDay ? 0 : 2;
  const std::size_t m = order == DateOrder::kDayMonthYear ? 1 : order == DateOrder::kYearMonthDay ? 1 : 0;
  const std::size_t d = order == DateOrder::kDayMonthYear ? 0 : order == DateOrder::kYearMonthDay ? 2 : 1;
  // A short year such as "24" is refused rather than given a century.
  if (parts.digits[y] != 4) {
    what = Quoted(text) + " has no four-digit year where a " + DateOrderText(order) + " date has it";
    return false;
  }
  date = {parts.value[y], parts.value[m], parts.value[d]};
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.month < 1 || date.month > 12) {
    what = Quoted(text) + " read as " + DateOrderText(order) + " has no month " + std::to_string(date.month);
    return false;
  }
  const int days =
      kDays[static_cast<std::size_t>(date.month - 1)] + (date.month == 2 && IsLeap(date.year) ? 1 : 0);
  if (date.day < 1 || date.day > days) {
    what = Quoted(text) + " read as " + DateOrderText(order) + " has no day " + std::to_string(date.day);
    return false;
  }
  return true;
}

// A reading in millionths of `from` in tenths of `to`, rounded half up:
// converted from the figure as written, so that it is rounded only once.
ExactVolume ReadingInTenths(std::int64_t micro, DistanceUnit from, DistanceUnit to) {
  // Adding half a tenth before the division rounds half up: 12345.67 is 12345670000 millionths and
  // gives 123457 tenths. This holds for readings of zero or more, so the caller refuses negative
  // ones first.
  if (from == to) return (micro + kMicroPerTenth / 2) / kMicroPerTenth;
  const UnitRatio source = KilometresPer(from);
  const UnitRatio target = KilometresPer(to);
  const ExactVolume num = static_cast<ExactVolume>(micro) * source.numerator * target.denominator;
  const ExactVolume den = static_cast<ExactVolume>(kMicroPerTenth) * source.denominator * target.numerator;
  // Doubling both sides rounds half up without halving den, which may be odd: 7 over 2 gives (14 +
  // 2) / 4 = 4.
  return (num * 2 + den) / (den * 2);
}

// Empty for an unknown unit, on which the caller stops and asks for the option.
std::optional<DistanceUnit> DistanceOf(ExportDistanceUnit unit) {
  switch (unit) {
    case ExportDistanceUnit::kMiles: return DistanceUnit::Miles;
    case ExportDistanceUnit::kKilometres: return DistanceUnit::Kilometres;
    case ExportDistanceUnit::kUnknown: break;
  }
  return std::nullopt;
}

// Empty for a unit that is not one of these three. The caller has already stopped on an unknown
// unit and on gallons of no stated kind; for others it leaves the fuel volume unset.
std::optional<FuelUnit> FuelOf(ExportVolumeUnit unit) {
  switch (unit) {
    case ExportVolumeUnit::kUsGallons: return FuelUnit::UsGallons;
    case ExportVolumeUnit::kImperialGallons: return FuelUnit::ImperialGallons;
    case ExportVolumeUnit::kLitres: return FuelUnit::Litres;
    default: break;
  }
  return std::nullopt;
}

std::optional<EconomyUnit> EconomyOf(ExportEconomyUnit unit) {
  switch (unit) {
    case ExportEconomyUnit::kMilesPerGallon: return EconomyUnit::MilesPerGallon;
    case ExportEconomyUnit::kLitresPer100Km: return EconomyUnit::LitresPer100Km;
    case ExportEconomyUnit::kKmPerLitre: return EconomyUnit::KmPerLitre;
    case ExportEconomyUnit::kUnknown: break;
  }
  return std::nullopt;
}

// Femtolitres in a millionth of the unit, a whole number for each.
ExactVolume FemtolitresPerMicro(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::UsGallons: return kFemtolitresPerUsGallon / kMicro;
    case FuelUnit::ImperialGallons: return kFemtolitresPerImperialGallon / kMicro;
    case FuelUnit::Litres: break;
  }
  return kFemtolitresPerLitre / kMicro;
}

// Keeps each unit once, in the order the records first show them.
template <typename Unit>
void NoteUnit(std::vector<Unit>& seen, Unit unit) {
  if (std::find(seen.begin(), seen.end(), unit) == seen.end()) seen.push_back(unit);
}

// An empty code stands for the dollar sign, so messages need something to show for it.
std::string CurrencyName(const std::string& code) { return code.empty() ? "$" : code; }

// The currency of a record's money as a vehicle keeps it, from what the
// export writes and --currency; nullopt where neither names one, and the
// money is taken as the vehicle's. A sign that names no one currency
// needs the option; an option that says otherwise than a code in the
// export is a fault.
std::optional<std::string> CurrencyOfMoney(const ExportCurrency& written, const ExportOptions& options,
                                           const ExportValue& at, std::size_t file,
                                           const std::string& writtenText) {
  switch (written.kind) {
    // May be empty, which is different from an empty string: no value means that nothing names a
    // currency, an empty string means "$".
    case ExportCurrency::Kind::kNone: return options.currency;
    case ExportCurrency::Kind::kCode:
      if (options.currency && *options.currency != written.code) {
        FailAt(at, file,
               "the money is in " + CurrencyName(written.code) + ", and --currency says " +
                   CurrencyName(*options.currency));
      }
      return written.code;
    case ExportCurrency::Kind::kDollarSign: return options.currency ? *options.currency : std::string();
    case ExportCurrency::Kind::kOtherSymbol: break;
  }
  if (options.currency) return options.currency;
  // Nothing is returned after this call, so the function depends on FailAt not coming back.
  FailAt(at, file,
         "the money is written with " + Quoted(writtenText) +
             ", which names no one currency: give --currency and its three-letter code");
}

// Rounds half away from zero by working on the magnitude, so that a refund mirrors its purchase:
// 2.345 gives 235 cents and -2.345 gives -235.
std::int64_t RoundMicroToCents(std::int64_t micro) {
  const std::int64_t magnitude = micro < 0 ? -micro : micro;
  const std::int64_t cents = (magnitude + 5000) / 10000;
  return micro < 0 ? -cents : cents;
}

}  // namespace

ExactVolume FemtolitresPer(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::UsGallons: return kFemtolitresPerUsGallon;
    case FuelUnit::ImperialGallons: return kFemtolitresPerImperialGallon;
    case FuelUnit::Litres: break;
  }
  return kFemtolitresPerLitre;
}

// Reads one number into millionths. micro is set only on success and what only on failure;
// currency changes only when the display style finds a symbol, which can happen before a later
// failure. Symbol and outer signs are peeled off first, then the digits are read one by one, so no
// floating point is involved.
bool ReadExportNumber(std::string_view text, NumberStyle style, DecimalMark mark, std::int64_t& micro,
                      std::string& currency, std::string& what) {
  std::string_view t = Trimmed(text);
  // Kept for the messages, which quote the number with its sign and symbol.
  const std::string_view original = t;
  bool negative = false;
  if (style == NumberStyle::kLocaleDisplay) {
    // Parentheses are a minus sign: "(12.50)" is -12.50.
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
      negative = true;
      t = Trimmed(t.substr(1, t.size() - 2));
    }
    if (t.starts_with("-")) {
      negative = !negative;
      t.remove_prefix(1);
    }
    // The currency symbol, before or after the number.
    std::size_t begin = 0;
    while (begin < t.size() && !IsNumberChar(t[begin])) ++begin;
    std::size_t end = t.size();
    while (end > begin && !IsNumberChar(t[end - 1])) --end;
    // The symbol may stand on either side. Text without any number character ends up wholly in the
    // symbol and leaves t empty, which is refused after the loop.
    const std::string symbol =
        std::string(TrimSymbolBlanks(t.substr(0, begin))) + std::string(TrimSymbolBlanks(t.substr(end)));
    if (!symbol.empty()) currency = symbol;
    t = t.substr(begin, end - begin);
  }
  // In the display style this is a sign behind the symbol, as in "$-5"; in the other styles it is
  // the only place a sign is read.
  if (t.starts_with("-") || t.starts_with("+")) {
    if (t.front() == '-') negative = !negative;
    t.remove_prefix(1);
  }
  const char decimal = style == NumberStyle::kPlain ? '.' : MarkChar(mark);
  const char other = decimal == '.' ? ',' : '.';
  // A number without separators reads the same under either mark, so only one that has them needs
  // the mark to be known.
  if (style != NumberStyle::kPlain && mark == DecimalMark::kUnknown && HasSeparator(t)) {
    what = Quoted(original) + " could have either decimal mark";
    return false;
  }
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int wholeDigits = 0;
  int fractionDigits = 0;
  bool roundUp = false;
  bool inFraction = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (IsDigit(c)) {
      if (!inFraction) {
        // A run of leading zeros counts as one digit, which lets "0" pass the check for digits
        // after the loop.
        if (whole == 0 && c == '0') {
          wholeDigits = std::max(wholeDigits, 1);
          continue;
        }
        // With at most twelve digits, whole times a million stays below 10^18 and fits 64 bits.
        if (++wholeDigits > kMaxWholeDigits) {
          what = Quoted(original) + " is too large";
          return false;
        }
        whole = whole * 10 + (c - '0');
      } else if (fractionDigits < 6) {
        fraction = fraction * 10 + (c - '0');
        ++fractionDigits;
      } else if (fractionDigits == 6) {
        // Only the seventh decimal decides the rounding; later ones must be digits but have no
        // effect. 0.1234567 becomes 123457 millionths.
        roundUp = c >= '5';
        ++fractionDigits;
      }
      continue;
    }
    // A second decimal mark does not match here and runs on to the fault below.
    if (c == decimal && !inFraction) {
      inFraction = true;
      continue;
    }
    const std::size_t blank = style == NumberStyle::kLocaleDisplay && !inFraction ? GroupBlankAt(t, i) : 0;
    if (blank > 0) {
      // The loop adds one itself, so a narrow blank of three bytes moves i by two here.
      i += blank - 1;
      continue;
    }
    // Group sizes are not checked: with a decimal point, "1,23,456" reads as 123456.
    if (c == other && style == NumberStyle::kLocaleDisplay && !inFraction) continue;  // grouping
    what = Quoted(original) + " is not a number";
    if (c == other) what += " with '" + std::string(1, decimal) + "' as its decimal mark";
    return false;
  }
  // Empty text, a lone sign and a lone mark end here, while ".5" and "5." each have a digit and
  // pass.
  if (wholeDigits == 0 && fractionDigits == 0) {
    what = Quoted(original) + " is not a number";
    return false;
  }
  // The fraction's digits made millionths.
  constexpr std::array<std::int64_t, 7> kScale = {1000000, 100000, 10000, 1000, 100, 10, 1};
  // The fewer the decimals, the larger the factor: ".5" has fraction 5 and one digit, and becomes
  // 5 * 100000 = 500000.
  fraction *= kScale[static_cast<std::size_t>(std::min(fractionDigits, 6))];
  // The rounding may carry into the whole part, as 0.9999995 gives 1000000. The sign comes last,
  // so halves round away from zero.
  micro = whole * kMicro + fraction + (roundUp ? 1 : 0);
  if (negative) micro = -micro;
  return true;
}

// The result has one record for each input record, in the same order. Each points back at its
// source, so records must outlive the result and must not be moved meanwhile.
std::vector<TrackerRecord> ReadTrackerValues(const std::vector<ExportRecord>& records,
                                             const ExportOptions& options, ImportUnits& into,
                                             SettledExport& settled) {
  // The date order and the decimal mark that the options give, else the
  // first row that shows them.
  settled.dates = options.dates;
  settled.datesBy.byOption = options.dates != DateOrder::kUnknown;
  // The option can only state a comma; without it the mark is open, not a point.
  settled.mark = options.decimalComma ? DecimalMark::kComma : DecimalMark::kUnknown;
  settled.markBy.byOption = options.decimalComma;
  // The first date and the first number that depend on an open question, kept so that a fault can
  // point at them if no row answers it.
  const ExportRecord* dateNeeded = nullptr;
  const ExportValue* markNeeded = nullptr;
  std::size_t markFile = 0;
  for (const ExportRecord& r : records) {
    // What a row shows counts only until each is settled.
    const bool datesDone = settled.dates != DateOrder::kUnknown;
    const bool markDone = settled.mark != DecimalMark::kUnknown;
    if (datesDone && markDone) break;
    DateParts parts;
    // Dates whose reader gave the order, and dates that start with the year, neither need the
    // settled order nor count as evidence. Text that is no date is passed over here and faulted in
    // the second pass.
    if (!datesDone && r.dateOrder == DateOrder::kUnknown && SplitDate(r.date.text, parts) &&
        parts.digits[0] != 4) {
      if (dateNeeded == nullptr) dateNeeded = &r;
      const DateOrder shown = DateEvidence(parts);
      // The first evidence wins. A later row that contradicts it fails when it is read: once
      // "25/03/2024" has settled day first, "03/25/2024" has no month 25.
      if (settled.dates == DateOrder::kUnknown && shown != DateOrder::kUnknown) {
        settled.dates = shown;
        settled.datesBy = {false, std::string(r.date.text), r.file, r.date.line};
      }
    }
    if (markDone || r.numbers == NumberStyle::kPlain) continue;
    for (const ExportValue* value : {&r.odometer, &r.volume, &r.cost, &r.price}) {
      if (!HasSeparator(value->text)) continue;
      if (markNeeded == nullptr) {
        markNeeded = value;
        markFile = r.file;
      }
      const DecimalMark shown = MarkEvidence(value->text, r.numbers);
      if (settled.mark == DecimalMark::kUnknown && shown != DecimalMark::kUnknown) {
        settled.mark = shown;
        settled.markBy = {false, std::string(value->text), r.file, value->line};
      }
    }
  }
  // An open order is a fault only if some date needs it.
  if (dateNeeded != nullptr && settled.dates == DateOrder::kUnknown) {
    FailAt(dateNeeded->date, dateNeeded->file,
           "dates such as " + Quoted(dateNeeded->date.text) +
               " may be month/day or day/month, and no row tells: give --dates mdy or --dates dmy");
  }
  if (markNeeded != nullptr && settled.mark == DecimalMark::kUnknown) {
    FailAt(
        *markNeeded, markFile,
        "numbers such as " + Quoted(markNeeded->text) +
            " may have a decimal point or a decimal comma, and no row tells: give --decimal-comma when the "
            "comma is the decimal mark");
  }

  std::vector<TrackerRecord> read;
  read.reserve(records.size());
  std::string what;
  // These three remember the last way of writing the currency that was looked at, so that a long
  // run of like rows is checked once.
  bool currencyTaken = false;
  std::string lastWritten;
  ExportCurrency lastCurrency;
  for (const ExportRecord& r : records) {
    TrackerRecord t;
    t.source = &r;
    t.currency = r.currency;
    // The date.
    if (r.date.text.empty() || r.date.text == "--") FailAt(r.date, r.file, "the date is missing");
    CalendarDate date;
    // An order given by the format's reader outranks the settled one, and so also --dates.
    const DateOrder order = r.dateOrder != DateOrder::kUnknown ? r.dateOrder : settled.dates;
    if (!ReadDate(r.date.text, order, date, what)) FailAt(r.date, r.file, what);
    // Months are counted from January of kFirstYear, which is 0; March of the year after it is 12
    // + 2 = 14. The test on the year below keeps negative counts out.
    const int month = (date.year - kFirstYear) * 12 + date.month - 1;
    if (date.year < kFirstYear || month > kLastMonth) {
      FailAt(r.date, r.file,
             Quoted(r.date.text) + " is outside the months this program keeps, " + LongMonthText(0) + " to " +
                 LongMonthText(kLastMonth));
    }
    t.month = static_cast<MonthIndex>(month);
    // The date as one number that sorts by day: 9 March 2024 is 20240309.
    t.day = date.year * 10000 + date.month * 100 + date.day;
    const DecimalMark mark = settled.mark;
    // The odometer.
    if (!r.odometer.text.empty()) {
      // The option fills in only what the export leaves unsaid; it does not override a unit the
      // record states.
      const bool byOption = r.distance == ExportDistanceUnit::kUnknown;
      const std::optional<DistanceUnit> distance = DistanceOf(byOption ? options.distance : r.distance);
      if (!distance) {
        FailInFile(r.file, 0,
                   "the export does not say whether its odometer is in miles or km: give --distance mi or "
                   "--distance km");
      }
      NoteUnit(settled.units.distances, *distance);
      if (byOption) settled.units.distanceByOption = true;
      std::int64_t micro = 0;
      std::string ignored;
      // In the display style, letters around a reading, such as "km", are split off as if they
      // were a currency symbol, hence the string that is thrown away.
      if (!ReadExportNumber(r.odometer.text, r.numbers, mark, micro, ignored, what))
        FailAt(r.odometer, r.file, what);
      if (micro < 0)
        FailAt(r.odometer, r.file, "the odometer reading " + Quoted(r.odometer.text) + " is below zero");
      const ExactVolume tenths = ReadingInTenths(micro, *distance, into.Distance(*distance));
      // Compared before the cast, since narrowing a too large value first could make it look
      // valid.
      if (tenths > kClampedValue)
        FailAt(r.odometer, r.file, "the odometer reading " + Quoted(r.odometer.text) + " is too large");
      t.odometer = static_cast<std::int64_t>(tenths);
    }
    // The volume of a fill-up.
    std::int64_t volumeMicro = 0;
    // The volume of other kinds of record is not read, so it cannot reach the fuel totals.
    if (r.kind == RecordKind::kFuel) {
      if (r.volume.text.empty()) FailAt(r.volume, r.file, "the fill-up has no volume");
      ExportVolumeUnit unit = r.volumeUnit;
      // The option also settles which gallon is meant where the export only says gallons, but
      // leaves a fully named unit alone.
      const bool byOption = (unit == ExportVolumeUnit::kUnknown || unit == ExportVolumeUnit::kGallons) &&
                            options.volume != ExportVolumeUnit::kUnknown;
      if (byOption) unit = options.volume;
      if (unit == ExportVolumeUnit::kGallons) {
        FailInFile(r.file, 0,
                   "the export says gallons but not which: give --volume us-gal or --volume imp-gal");
      }
      if (unit == ExportVolumeUnit::kUnknown) {
        FailInFile(
            r.file, 0,
            "the export does not say its volume unit: give --volume us-gal, --volume imp-gal or --volume l");
      }
      std::string ignored;
      // Read even when the unit turns out to be no liquid fuel, because the price below may still
      // need the amount.
      if (!ReadExportNumber(r.volume.text, r.numbers, mark, volumeMicro, ignored, what))
        FailAt(r.volume, r.file, what);
      if (volumeMicro < 0) FailAt(r.volume, r.file, "the volume " + Quoted(r.volume.text) + " is below zero");
      if (const std::optional<FuelUnit> fuel = FuelOf(unit)) {
        // Summed exactly; a month's fuel is rounded into the vehicle's unit
        // only once it is totalled (tracker_months.h).
        t.volume = static_cast<ExactVolume>(volumeMicro) * FemtolitresPerMicro(*fuel);
        NoteUnit(settled.units.fuels, *fuel);
        if (byOption) settled.units.fuelByOption = true;
        FuelUnit vehicleFuel;
        if (!into.Fuel(*fuel, vehicleFuel, what)) FailAt(r.volume, r.file, what);
        // The economy the export shows, where the vehicle's fuel allows it.
        const std::optional<EconomyUnit> economy = EconomyOf(r.economy);
        // An economy unit that does not fit the vehicle's fuel is passed over without a fault; one
        // that fits but is refused by into stops the import.
        if (economy && EconomyFitsFuel(*economy, vehicleFuel) && !into.Economy(*economy, what))
          FailAt(r.volume, r.file, what);
      }
    }
    // The money: the total where the file gives one, else volume times price.
    std::string symbol;
    if (!r.cost.text.empty()) {
      std::int64_t micro = 0;
      if (!ReadExportNumber(r.cost.text, r.numbers, mark, micro, symbol, what)) FailAt(r.cost, r.file, what);
      t.cents = RoundMicroToCents(micro);
    } else if (!r.price.text.empty() && r.kind == RecordKind::kFuel) {
      std::int64_t price = 0;
      if (!ReadExportNumber(r.price.text, r.numbers, mark, price, symbol, what))
        FailAt(r.price, r.file, what);
      // The price goes with the volume as the export writes it, so it is multiplied by that and
      // not by the converted volume. Each factor can approach 10^18, so the product needs the wide
      // type.
      const ExactVolume product = static_cast<ExactVolume>(price) * volumeMicro;  // in 10^-12
      const ExactVolume magnitude = product < 0 ? -product : product;
      // A cent is 10^10 of these units, and half of that is added to round. A price of 3.499 for
      // 10 units gives 3499 cents.
      const auto cents = static_cast<std::int64_t>((magnitude + 5000000000) / 10000000000);
      t.cents = product < 0 ? -cents : cents;
    }
    // A currency the reader found for the record outranks a symbol written with the amount.
    if (t.currency.empty()) t.currency = symbol;
    const bool hasMoney = !r.cost.text.empty() || (!r.price.text.empty() && r.kind == RecordKind::kFuel);
    // Once the vehicle has taken a way of writing the currency, the rows
    // that write it the same way need no look.
    if (hasMoney && !(currencyTaken && t.currency == lastWritten)) {
      lastWritten = t.currency;
      lastCurrency = ReadExportCurrency(t.currency);
      const ExportValue& at = r.cost.text.empty() ? r.price : r.cost;
      if (std::optional<std::string> code = CurrencyOfMoney(lastCurrency, options, at, r.file, t.currency)) {
        // Noted only where the option decided the currency; beside a code in the export it merely
        // agreed.
        if (options.currency && lastCurrency.kind != ExportCurrency::Kind::kCode)
          settled.units.currencyByOption = true;
        // The dollar sign and the code USD are one currency.
        const std::string vehicleCurrency = into.Units().currency;
        if (code->empty() && vehicleCurrency == "USD") *code = "USD";
        if (!into.Currency(*code, what)) {
          // A bare "$" may mean the vehicle's own dollar, so the message adds the option that
          // would say so.
          if (lastCurrency.kind == ExportCurrency::Kind::kDollarSign && !options.currency) {
            what += "; --currency " + CurrencyName(vehicleCurrency) + " says the export's \"$\" are " +
                    CurrencyName(vehicleCurrency);
          }
          FailAt(at, r.file, what);
        }
      }
      // Set even when no currency was named, so that further rows without one are skipped as well.
      currencyTaken = true;
    }
    read.push_back(std::move(t));
  }
  return read;
}

}  // namespace vantrell
