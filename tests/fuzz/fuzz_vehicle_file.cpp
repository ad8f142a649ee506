// Feeds arbitrary bytes to the vehicle file reader. Besides the sanitizers'
// checks it asserts what every loaded vehicle must satisfy, that recomputing
// it keeps the grid window and summary range inside the month table, and
// that writing a loaded vehicle and reading it back gives the same file
// again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "storage/vehicle_file_format.h"
#include "storage/vehicle_file_header.h"
#include "storage/vehicle_file_version.h"
#include "vehicle/recompute.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrell;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  const bool loaded = DecodeVehicleFile(bytes, *vehicle).loaded;

  Require(vehicle->description.size() <= kMaxDescriptionLength);
  Require(vehicle->purchaseDate >= 0 && vehicle->purchaseDate < kMonthCount);
  for (const CategoryName& name : vehicle->categoryNames) Require(name.length <= kCategoryNameLength);
  if (!loaded) return 0;

  // The load command recomputes every month next; the windows it sets
  // index month tables and must stay inside them.
  RecomputeAll(*vehicle);
  const auto inTable = [](int m) { return m >= 0 && m < kMonthCount; };
  Require((vehicle->firstDataMonth == NO_MONTH) == (vehicle->lastDataMonth == NO_MONTH));
  if (vehicle->firstDataMonth != NO_MONTH) {
    Require(inTable(vehicle->firstDataMonth) && inTable(vehicle->lastDataMonth));
    Require(vehicle->firstDataMonth <= vehicle->lastDataMonth);
  }
  Require(inTable(vehicle->gridFirstMonth) && vehicle->gridFirstMonth <= kLastGridFirstMonth);
  Require(vehicle->gridCursorMonth >= vehicle->gridFirstMonth &&
          vehicle->gridCursorMonth <= vehicle->gridFirstMonth + 4);
  Require(inTable(vehicle->summaryFirstMonth) && inTable(vehicle->summaryLastMonth));
  Require(vehicle->summaryFirstMonth <= vehicle->summaryLastMonth);

  const std::string written = EncodeVehicleFile(*vehicle);
  Require(written.size() >= kEmptyVehicleFileSize);
  Require(written.size() <=
          kEmptyVehicleFileSize + kVehicleFileV11.maxRunCount * 4 + kMonthCount * kMonthRecordSize);
  const FileHeaderLines header = ReadHeaderLines(written);
  Require(HasVehicleSignature(header));
  // The version written holds every month with data.
  Require(vehicle->lastDataMonth < VersionToRead(header.programLine).monthCount);

  auto again = std::make_unique<VehicleData>();
  InitNewVehicle(*again);
  Require(DecodeVehicleFile(written, *again).loaded);
  Require(again->description == vehicle->description);
  Require(EncodeVehicleFile(*again) == written);
  return 0;
}
