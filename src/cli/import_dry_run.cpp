/*
 * Puts into words what a tracker import found and what the vehicle would then hold.
 * ImportDryRunText adds the parts in a fixed order, from the formats down to the notes, and leaves
 * out most lines that have nothing to tell. It expects a vehicle into which the import has already
 * been merged: month values, category names and the file's units are read from there, while the
 * units read, the routes and the counts come from the import result. Nothing is changed or written
 * here; the caller gets one string.
 */
#include "cli/import_dry_run.h"

#include "system/cp437.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"
#include "vehicle/year_month.h"

namespace vantrell {

namespace {

// The divisor says how many stored steps make one shown unit: an odometer of 123456 with divisor
// 10 stands for 12345.6. The trim removes the blanks to the left of the number, so that it can
// stand in running text.
std::string Plain(std::int32_t value, int divisor, std::string_view mask) {
  return TrimLeft(FormatNumber(value, static_cast<std::int16_t>(divisor), mask));
}

// Only the month's number comes from the import; the values are the vehicle's. On an update the
// line therefore also shows what the month held before and keeps. Negative values count as empty
// and are skipped, while a zero is printed.
std::string MonthLine(const ImportedMonth& imported, const VehicleData& vehicle) {
  const MonthRecord& month = vehicle.months[static_cast<std::size_t>(imported.month)];
  std::string line = YearMonthText(imported.month);
  if (month.odometer >= 0) line += "  odometer " + Plain(month.odometer, 10, kWideMilesMask);
  if (month.gallons >= 0) {
    line +=
        "  " + std::string(NamesOf(vehicle.units).fuelLower) + " " + Plain(month.gallons, 1, kWideWholeMask);
  }
  for (std::size_t k = 0; k < kCategoryCount; ++k) {
    if (month.expense[k] < 0) continue;
    // Category names are held in code page 437 and this text is UTF-8, hence the conversion.
    line += "  " + Cp437ToUtf8(vehicle.categoryNames[k].Text()) + " " +
            Plain(month.expense[k], 100, kWideMoneyMask);
  }
  return line + "\n";
}

std::string MarkText(DecimalMark mark) { return mark == DecimalMark::kComma ? "comma" : "point"; }

// "litres", "imperial gallons", "US gallons".
std::string FuelName(FuelUnit unit) {
  std::string name(FuelChoiceName(unit));
  // The second letter decides: "Litres" becomes "litres", but "US gallons" keeps its capitals
  // because the S is one too. The size test comes first so that name[1] exists.
  if (name.size() > 1 && name[1] >= 'a' && name[1] <= 'z' && name[0] >= 'A' && name[0] <= 'Z')
    name[0] += 'a' - 'A';
  return name;
}

// NamesOf takes a whole set of units, so one is made up with just the distance filled in, and only
// the distance's name is read from it. The signature is the one UnitLine expects of its name
// function.
std::string DistanceName(DistanceUnit unit) {
  VehicleUnits units;
  units.distance = unit;
  return std::string(NamesOf(units).distanceLower);
}

// The units an export's values were read in, and what became of them.
template <typename Unit>
std::string UnitLine(const char* kind, const std::vector<Unit>& read, bool byOption, const char* option,
                     Unit vehicle, std::string (*name)(Unit)) {
  // With no unit read there is no line at all; the caller appends an empty string.
  if (read.empty()) return {};
  std::string line = std::string(kind) + ": ";
  bool converted = false;
  for (std::size_t i = 0; i < read.size(); ++i) {
    line += (i == 0 ? "" : " and ") + name(read[i]);
    // One differing unit is enough for the ending. Litres and US gallons read into a file in
    // litres give "fuel: litres and US gallons, converted into the file's litres".
    if (read[i] != vehicle) converted = true;
  }
  if (byOption) line += std::string(", as ") + option + " says";
  if (converted) line += ", converted into the file's " + name(vehicle);
  return line + "\n";
}

std::string FileName(const std::vector<std::string>& paths, std::size_t file) {
  return file < paths.size() ? paths[file] : "?";
}

}  // namespace

std::string ImportDryRunText(const TrackerImport& imported, const VehicleData& vehicle, bool existing,
                             const std::vector<std::string>& paths) {
  std::string text;
  for (std::size_t file = 0; file < imported.formats.size(); ++file) {
    text +=
        std::string(TrackerFormatTitle(imported.formats[file])) + " export: " + FileName(paths, file) + "\n";
  }
  if (!imported.vehicleName.empty()) text += "vehicle: " + imported.vehicleName + "\n";
  const SettledExport& settled = imported.settled;
  const auto how = [&](const SettledBy& by, const char* option) {
    if (by.byOption) return std::string(", as ") + option + " says\n";
    return ", as \"" + by.shownBy + "\" on line " + std::to_string(by.line) + " of " +
           FileName(paths, by.file) + " shows\n";
  };
  if (settled.datesBy.Needed())
    text += "dates: " + DateOrderText(settled.dates) + how(settled.datesBy, "--dates");
  if (settled.markBy.Needed()) {
    text += "decimal mark: " + MarkText(settled.mark) + how(settled.markBy, "--decimal-comma");
  }
  const ExportUnitsRead& read = settled.units;
  const VehicleUnits& units = vehicle.units;
  text +=
      UnitLine("distance", read.distances, read.distanceByOption, "--distance", units.distance, DistanceName);
  text += UnitLine("fuel", read.fuels, read.fuelByOption, "--volume", units.fuel, FuelName);
  const TrackerMonths& months = imported.months;
  const std::string fuel(NamesOf(vehicle.units).fuelLower);
  // Money is never converted: what the export writes is in the file's currency.
  std::string list;
  for (const std::string& c : months.currencies) list += (list.empty() ? "" : ", ") + c;
  // Added once, after the last name: EUR and USD give "EUR, USD as written".
  if (!list.empty()) list += " as written";
  if (read.currencyByOption)
    list += (list.empty() ? "" : ", ") + CurrencyLabel(units) + " as --currency says";
  if (list.empty()) list = "not named by the export";
  text += "currency: " + list + "; the amounts taken in the file's " + CurrencyLabel(units) + "\n";
  text += (existing ? "units of the file: " : "units of the new file: ") + UnitsWords(units) + "\n";
  for (const ImportedMonth& month : months.months) text += MonthLine(month, vehicle);
  for (const ImportRoute& route : months.routes) {
    text +=
        route.label + ": " + std::to_string(route.records) + (route.records == 1 ? " record" : " records");
    std::string where;
    if (route.gallons) where = fuel;
    // A negative category means the route fills none, while 0 is a real one. A route with both
    // fuel and a category reads "gallons and Fuel" after the arrow; one with neither is told as
    // odometer only.
    if (route.category >= 0) {
      where += (where.empty() ? "" : " and ") +
               Cp437ToUtf8(vehicle.categoryNames[static_cast<std::size_t>(route.category)].Text());
    }
    text += where.empty() ? ", odometer only\n" : " -> " + where + "\n";
  }
  if (months.charges > 0) {
    text += std::to_string(months.charges) +
            " charging or AdBlue record(s): their money is in Fuel, their volume is not counted as " + fuel +
            "\n";
  }
  if (months.tripFlags > 0) {
    text +=
        std::to_string(months.tripFlags) + " record(s) with a business or trip flag: the flag was not used\n";
  }
  for (const std::string& note : imported.notes) text += note + "\n";
  return text;
}

}  // namespace vantrell
