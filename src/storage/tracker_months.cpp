/*
 * Totals dated records into months, each with its highest odometer reading, its fuel and its money
 * by category. A first pass in date order checks the readings of each list, counts the kinds of
 * record and adds up volume and cents. A second pass compares the highest readings from month to
 * month across all lists, and the last one rounds the fuel and fills in the months. The first
 * thing that does not fit is thrown as a fault, so half-made totals are never returned.
 */
#include "storage/tracker_months.h"

#include <algorithm>
#include <map>

#include "storage/tracker_categories.h"
#include "system/cp437.h"
#include "system/outside_text.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

std::string Reading(std::int64_t tenths) {
  return TrimLeft(FormatNumber(static_cast<std::int32_t>(tenths), 10, kWideMilesMask));
}

// Rounded half up to whole units of fuel.
ExactVolume WholeUnits(ExactVolume femtolitres, FuelUnit unit) {
  const ExactVolume per = FemtolitresPer(unit);
  // Doubling both sides avoids halving an odd number. With 10 to the unit, 25 gives 60 / 20 = 3
  // and 24 gives 58 / 20 = 2. This holds for volumes of zero or more, as the division cuts off.
  return (femtolitres * 2 + per) / (2 * per);
}

// The kind of record the dry run counts: the reader's label, the kind, or
// a cost's type as written.
std::string_view KindOf(const ExportRecord& e) {
  if (!e.label.empty()) return e.label;
  switch (e.kind) {
    case RecordKind::kFuel: return "fill-ups";
    case RecordKind::kCharge: return "charging";
    case RecordKind::kReading: return "odometer readings";
    default: return e.type.empty() ? "costs without a type" : std::string_view(e.type);
  }
}

std::string LabelOf(const ExportRecord& e) {
  const std::string_view kind = KindOf(e);
  // The wording of a cost's type can come from the file, so it goes through OutsideText and into
  // quotes; the other names stand as they are.
  return e.kind == RecordKind::kCost && !e.type.empty() ? "\"" + OutsideText(kind) + "\"" : std::string(kind);
}

// The sums of one month while records are added. The flags tell a month or category with a total
// of zero from one with no record at all, and firstRefund remembers where to point if a category
// ends below zero.
struct MonthSums {
  // NO_VALUE has to lie below every real reading, since the first one is taken by a plain "greater
  // than".
  std::int64_t odometer = NO_VALUE;
  ExactVolume volume = 0;
  bool fuel = false;
  std::array<std::int64_t, kCategoryCount> cents{};
  std::array<bool, kCategoryCount> touched{};
  std::array<const TrackerRecord*, kCategoryCount> firstRefund{};
};

}  // namespace

TrackerMonths TotalTrackerMonths(const std::vector<TrackerRecord>& records, const CategoryNames& names,
                                 const VehicleUnits& units) {
  const UnitNames words = NamesOf(units);
  const std::string distance = " " + std::string(words.distanceLower);
  // Several apps list newest first; records of one day keep their order.
  std::vector<const TrackerRecord*> byDate;
  byDate.reserve(records.size());
  for (const TrackerRecord& r : records) byDate.push_back(&r);
  std::stable_sort(byDate.begin(), byDate.end(),
                   [](const TrackerRecord* a, const TrackerRecord* b) { return a->day < b->day; });
  TrackerMonths totals;
  std::map<MonthIndex, MonthSums> months;
  // Gives the place of each kind in totals.routes. A place is kept and not a pointer, because the
  // vector may move its routes as it grows.
  std::map<std::pair<RecordKind, std::string_view>, std::size_t> routeOf;
  // For each list of records, the highest reading of the days before the
  // one being read: a reading below it runs backwards (readings of one day
  // may come in any order).
  struct Series {
    std::int64_t highestBefore = NO_VALUE;
    std::int64_t highestToday = NO_VALUE;
    const TrackerRecord* highest = nullptr;
    int today = 0;
  };
  std::map<std::pair<std::size_t, int>, Series> series;
  std::map<MonthIndex, const TrackerRecord*> highestOfMonth;
  // In date order, most records are of the month and list of the one
  // before: those are looked up once.
  MonthSums* monthSums = nullptr;
  MonthIndex sumsMonth = NO_MONTH;
  Series* lastSeries = nullptr;
  std::pair<std::size_t, int> lastSeriesKey;
  for (const TrackerRecord* record : byDate) {
    const TrackerRecord& r = *record;
    const ExportRecord& e = *r.source;
    if (monthSums == nullptr || r.month != sumsMonth) {
      monthSums = &months[r.month];
      sumsMonth = r.month;
    }
    MonthSums& sums = *monthSums;
    if (r.odometer != NO_VALUE) {
      const std::pair<std::size_t, int> seriesKey{e.file, e.series};
      if (lastSeries == nullptr || seriesKey != lastSeriesKey) {
        lastSeries = &series[seriesKey];
        lastSeriesKey = seriesKey;
      }
      Series& s = *lastSeries;
      // On a new day the highest so far becomes the bar for that day. With 1000 on day one, then
      // 1200 and 1100 on day two, the 1100 passes because it is held against 1000; a 1150 on day
      // three fails against 1200.
      if (r.day != s.today) {
        s.highestBefore = std::max(s.highestBefore, s.highestToday);
        s.today = r.day;
      }
      if (r.odometer < s.highestBefore) {
        FailAt(e.odometer, e.file,
               "the odometer runs backwards: " + Reading(r.odometer) + distance + " after " +
                   Reading(s.highestBefore) + " on line " + std::to_string(s.highest->source->odometer.line));
      }
      if (r.odometer > s.highestToday) {
        s.highestToday = r.odometer;
        s.highest = &r;
      }
      if (r.odometer > sums.odometer) {
        sums.odometer = r.odometer;
        highestOfMonth[r.month] = &r;
      }
    }
    if (e.tripFlag) ++totals.tripFlags;
    if (!r.currency.empty() && std::find(totals.currencies.begin(), totals.currencies.end(), r.currency) ==
                                   totals.currencies.end()) {
      totals.currencies.push_back(r.currency);
    }
    if (e.kind == RecordKind::kCharge) ++totals.charges;
    if (e.kind == RecordKind::kFuel) {
      // Set even for a volume of zero, so that the month still gets a fuel figure.
      sums.fuel = true;
      sums.volume += r.volume;
    }
    // A new kind is given the current size as its place, which is where the push_back below puts
    // it.
    auto [route, isNew] = routeOf.try_emplace({e.kind, KindOf(e)}, totals.routes.size());
    if (isNew) {
      // The type is looked up once, for the first record of its kind.
      totals.routes.push_back({LabelOf(e), 0, -1, e.kind == RecordKind::kFuel,
                               e.kind == RecordKind::kCost ? CategoryForCostType(e.type) : kFuelCategory});
    }
    // Taken after the push_back, which could otherwise leave the reference dangling.
    ImportRoute& routeOfRecord = totals.routes[route->second];
    ++routeOfRecord.records;
    if (e.kind == RecordKind::kReading) continue;
    // A written cost of zero counts as money and marks its category. A price per unit stands in
    // for a missing total only for fill-ups.
    const bool hasMoney = !e.cost.text.empty() || (!e.price.text.empty() && e.kind == RecordKind::kFuel);
    if (!hasMoney) continue;
    const CategoryTarget& target = routeOfRecord.target;
    // Looked up at the first record with money, so a missing category is no fault for a kind that
    // brings none. A failed lookup throws below and is not repeated.
    if (routeOfRecord.category < 0) routeOfRecord.category = FindImportCategory(names, target);
    const int category = routeOfRecord.category;
    if (category < 0) {
      FailAt(e.cost.text.empty() ? e.price : e.cost, e.file,
             "the money goes to the category \"" + std::string(target.name) + "\" (category " +
                 std::to_string(target.position) + " by default), which this vehicle no longer has");
    }
    const auto k = static_cast<std::size_t>(category);
    sums.cents[k] += r.cents;
    sums.touched[k] = true;
    // Below zero is not a fault yet: a refund of 50 followed by a cost of 80 in the same month
    // leaves 30 and passes.
    if (r.cents < 0 && sums.firstRefund[k] == nullptr) sums.firstRefund[k] = &r;
    // Checked after each record, so the fault names the one that went over the limit, even if a
    // later refund would bring the sum back under it.
    if (sums.cents[k] > kClampedValue) {
      FailAt(e.cost, e.file,
             "the month's " + Cp437ToUtf8(names[k].Text()) + " comes to more than the program can hold");
    }
  }

  // Across lists, a month's reading is the highest of all, and those never
  // run backwards from month to month.
  const TrackerRecord* previous = nullptr;
  // The map runs in month order and holds only months with a reading, so a gap is bridged. One
  // list may end at 5000 in March and another begin at 4000 in April: each is in order by itself,
  // and this pass refuses the two together.
  for (const auto& [month, highest] : highestOfMonth) {
    if (previous != nullptr && highest->odometer < previous->odometer) {
      const ExportRecord& e = *highest->source;
      FailAt(e.odometer, e.file,
             "the odometer runs backwards: " + Reading(highest->odometer) + distance + " in " +
                 LongMonthText(month) + " after " + Reading(previous->odometer) + " in " +
                 LongMonthText(previous->month) + " (line " +
                 std::to_string(previous->source->odometer.line) + ")");
    }
    previous = highest;
  }

  // The running total is rounded and each month gets the difference, so rounding errors do not add
  // up. Three months of 10.4 run to 10.4, 20.8 and 31.2, rounded 10, 21 and 31, and become 10, 11
  // and 10. Rounded one by one they would add up to only 30.
  ExactVolume runningVolume = 0;
  ExactVolume runningUnits = 0;
  for (const auto& [month, sums] : months) {
    ImportedMonth imported;
    imported.month = month;
    if (sums.odometer != NO_VALUE) imported.odometer = static_cast<std::int32_t>(sums.odometer);
    if (sums.fuel) {
      runningVolume += sums.volume;
      const ExactVolume rounded = WholeUnits(runningVolume, units.fuel);
      const ExactVolume fuel = rounded - runningUnits;
      runningUnits = rounded;
      // Tested before the cast to 32 bits, which could not hold every larger value.
      if (fuel > kClampedValue) {
        FailInFile(0, 0,
                   "the " + std::string(words.fuelLower) + " of " + LongMonthText(month) +
                       " are more than the program can hold");
      }
      imported.gallons = static_cast<std::int32_t>(fuel);
    }
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
      // An untouched category keeps the default of ImportedMonth and is not written as zero.
      if (!sums.touched[k]) continue;
      if (sums.cents[k] < 0) {
        // The pointer is set here: a sum below zero needs at least one negative record, and the
        // first of those was kept.
        const ExportRecord& refund = *sums.firstRefund[k]->source;
        FailAt(refund.cost, refund.file,
               "the refund leaves " + Cp437ToUtf8(names[k].Text()) + " of " + LongMonthText(month) +
                   " below zero");
      }
      imported.expense[k] = static_cast<std::int32_t>(sums.cents[k]);
    }
    // Each month with a record gets an entry, in ascending order, even if it brought no money,
    // fuel or reading.
    totals.months.push_back(imported);
  }
  return totals;
}

}  // namespace vantrell
