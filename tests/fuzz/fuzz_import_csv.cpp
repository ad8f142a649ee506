// Feeds arbitrary bytes to the two CSV readers of `vantrell import`, the
// months and the background, as the command does. Besides the sanitizers'
// checks it asserts that a fault names a line and quotes nothing that could
// act on a terminal, in a message of a line; that every month read lies in
// the calendar once, with values the program can hold; and that the months
// read, written out again as the export writes them in the units the CSV
// gave the new vehicle, read back the same.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "storage/vehicle_csv.h"
#include "vehicle/recompute.h"

namespace {

using namespace vantrell;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The longest message a fault may give: a sentence around two quoted texts
// of at most 40 characters, each shown in at most four bytes.
constexpr std::size_t kMaxMessage = 600;

bool Printable(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

void RequireAFaultSaysWhere(const CsvProblem& problem) {
  Require(problem.line >= 1 && problem.column >= 0);
  Require(!problem.what.empty() && problem.what.size() <= kMaxMessage && Printable(problem.what));
  Require(problem.columnName.size() <= kMaxMessage && Printable(problem.columnName));
}

std::unique_ptr<VehicleData> NewVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  return vehicle;
}

void CheckMonths(std::string_view text) {
  const auto vehicle = NewVehicle();
  std::vector<CsvMonth> months;
  CsvProblem problem;
  ImportUnits units = ImportUnits::New(vehicle->units);
  if (!ReadMonthCsv(text, vehicle->categoryNames, units, months, problem)) {
    Require(months.empty());
    RequireAFaultSaysWhere(problem);
    return;
  }
  std::set<MonthIndex> seen;
  for (const CsvMonth& month : months) {
    Require(month.month >= 0 && month.month < kMonthCount);
    Require(seen.insert(month.month).second);
    for (int p = 0; p < MonthRecord::kValueCount; ++p) Require(month.record.Value(p) >= NO_VALUE);
    vehicle->months[static_cast<std::size_t>(month.month)] = month.record;
  }
  if (seen.empty()) return;
  vehicle->units = units.Units();
  RecomputeAll(*vehicle);
  const MonthIndex first = *seen.begin();
  const MonthIndex last = *seen.rbegin();
  std::vector<CsvMonth> again;
  ImportUnits same = ImportUnits::Existing(vehicle->units);
  Require(ReadMonthCsv(WriteMonthCsv(*vehicle, first, last), vehicle->categoryNames, same, again, problem));
  for (const CsvMonth& month : again) {
    const MonthRecord& kept = vehicle->months[static_cast<std::size_t>(month.month)];
    for (int p = 0; p < MonthRecord::kValueCount; ++p) Require(month.record.Value(p) == kept.Value(p));
  }
}

void CheckBackground(std::string_view text) {
  const auto vehicle = NewVehicle();
  CsvProblem problem;
  ImportUnits units = ImportUnits::New(vehicle->units);
  if (!ReadBackgroundCsv(text, *vehicle, units, problem)) {
    RequireAFaultSaysWhere(problem);
    return;
  }
  Require(vehicle->description.size() <= 50);
  vehicle->units = units.Units();
  const auto again = NewVehicle();
  ImportUnits same = ImportUnits::New(again->units);
  Require(ReadBackgroundCsv(WriteBackgroundCsv(*vehicle), *again, same, problem));
  Require(same.Units() == vehicle->units);
  Require(again->description == vehicle->description && again->purchasePrice == vehicle->purchasePrice &&
          again->purchaseDate == vehicle->purchaseDate &&
          again->purchaseOdometer == vehicle->purchaseOdometer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckMonths(text);
  CheckBackground(text);
  return 0;
}
