#include "storage/vehicle_file_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <vector>

#include "storage/vehicle_file_header.h"
#include "storage/vehicle_file_version.h"
#include "vehicle/recompute.h"

namespace vantrell {

namespace {

constexpr std::size_t kCategorySlotSize = 1 + kCategoryNameLength;

// A month record goes to and from the file as its 26 values in file order
// (MonthValues), so that a record is moved whole rather than value by value.

// Written out byte by byte, which the compiler makes one load.
std::int32_t LoadInt32(const char* at) {
  const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(at[i])); };
  return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

void PutInt16(std::string& out, int value) {
  const auto bits = static_cast<std::uint16_t>(value);
  out += static_cast<char>(bits & 0xFF);
  out += static_cast<char>(bits >> 8);
}

void PutInt32(std::string& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

void PutMonthRecord(std::string& out, const MonthRecord& record) {
  if constexpr (std::endian::native == std::endian::little) {
    // The file's numbers are little-endian too, so a record's bytes are the
    // file's.
    const auto bytes = std::bit_cast<std::array<char, kMonthRecordSize>>(record);
    out.append(bytes.data(), bytes.size());
  } else {
    for (const std::int32_t value : ValuesOf(record)) PutInt32(out, value);
  }
}

MonthRecord LoadMonthRecord(const char* at) {
  MonthValues values;
  for (std::size_t p = 0; p < values.size(); ++p) values[p] = LoadInt32(at + 4 * p);
  return RecordOf(values);
}

// A run of consecutive months with data.
struct Run {
  int first = 0;
  int count = 0;
};

// The runs in ascending order, found by skipping empty months and then
// advancing over the months that have data.
std::vector<Run> FindRuns(const VehicleData& vehicle) {
  std::vector<Run> runs;
  int m = 0;
  while (m < kMonthCount) {
    while (m < kMonthCount && MonthIsEmpty(vehicle, static_cast<MonthIndex>(m))) ++m;
    if (m >= kMonthCount) break;
    Run run{m, 0};
    while (m < kMonthCount && !MonthIsEmpty(vehicle, static_cast<MonthIndex>(m))) ++m;
    run.count = m - run.first;
    runs.push_back(run);
  }
  return runs;
}

// Reads little-endian numbers from the bytes in order; once a read would
// pass the end it fails and every later read fails too.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Has(std::size_t count) const { return bytes_.size() - pos_ >= count; }
  std::optional<std::int16_t> Int16() {
    if (!Has(2)) return std::nullopt;
    const auto bits = static_cast<std::uint16_t>(Byte(0) | (Byte(1) << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(bits);
  }
  std::optional<std::int32_t> Int32() {
    if (!Has(4)) return std::nullopt;
    const std::int32_t value = LoadInt32(bytes_.data() + pos_);
    pos_ += 4;
    return value;
  }
  std::optional<std::uint8_t> UInt8() {
    if (!Has(1)) return std::nullopt;
    const std::uint8_t value = Byte(0);
    ++pos_;
    return value;
  }
  bool Skip(std::size_t count) {
    if (!Has(count)) return false;
    pos_ += count;
    return true;
  }
  // The next count bytes, passed over.
  std::optional<std::string_view> Bytes(std::size_t count) {
    if (!Has(count)) return std::nullopt;
    const std::string_view bytes = bytes_.substr(pos_, count);
    pos_ += count;
    return bytes;
  }

 private:
  std::uint8_t Byte(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[pos_ + offset]); }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool ReadCategoryName(ByteReader& reader, CategoryName& name) {
  if (!reader.Has(kCategorySlotSize)) return false;
  const std::uint8_t length = *reader.UInt8();
  // A name can never be longer than its slot; a larger length byte keeps
  // the slot's characters.
  name.length = length > kCategoryNameLength ? static_cast<std::uint8_t>(kCategoryNameLength) : length;
  for (auto& c : name.chars) c = *reader.UInt8();
  return true;
}

bool ReadRecords(ByteReader& reader, VehicleData& vehicle, int first, int count) {
  const std::optional<std::string_view> bytes =
      reader.Bytes(static_cast<std::size_t>(count) * kMonthRecordSize);
  if (!bytes) return false;
  for (int i = 0; i < count; ++i) {
    vehicle.months[static_cast<std::size_t>(first + i)] =
        LoadMonthRecord(bytes->data() + static_cast<std::size_t>(i) * kMonthRecordSize);
  }
  return true;
}

// Everything after the header: purchase information, category names and
// the runs of months, which must lie in the first monthLimit months.
bool DecodeContents(std::string_view bytes, int monthLimit, VehicleData& vehicle) {
  ByteReader reader(bytes);
  if (!reader.Skip(kFileHeaderSize)) return false;
  const auto price = reader.Int32();
  if (!price) return false;
  vehicle.purchasePrice = *price;
  // A purchase date outside the months of the file's version is never
  // written, so such a file is damaged.
  const auto date = reader.Int16();
  if (!date || *date < 0 || *date >= monthLimit) return false;
  vehicle.purchaseDate = *date;
  const auto odometer = reader.Int32();
  if (!odometer) return false;
  vehicle.purchaseOdometer = *odometer;
  for (CategoryName& name : vehicle.categoryNames) {
    if (!ReadCategoryName(reader, name)) return false;
  }
  const auto monthCount = reader.Int16();
  const auto runCount = reader.Int16();
  if (!monthCount || !runCount) return false;

  int remaining = *monthCount;
  for (int r = 0; r < *runCount; ++r) {
    const auto count = reader.Int16();
    const auto first = reader.Int16();
    if (!count || !first) return false;
    remaining -= *count;
    if (remaining < 0 || *count < 0) return false;
    if (*first < 0 || *first >= monthLimit || *first + *count > monthLimit) return false;
    if (!ReadRecords(reader, vehicle, *first, *count)) return false;
  }
  return remaining == 0;
}

}  // namespace

std::string EncodeVehicleFile(const VehicleData& vehicle) {
  // The reader refuses a purchase date outside the month table, so the
  // file never gets one.
  const int purchaseDate = std::clamp<int>(vehicle.purchaseDate, 0, kLastMonth);
  const std::vector<Run> runs = FindRuns(vehicle);
  const int lastMonth = runs.empty() ? 0 : runs.back().first + runs.back().count - 1;
  const VehicleFileVersion& version = VersionHolding(std::max(lastMonth, purchaseDate), vehicle.units);

  int monthCount = 0;
  for (const Run& run : runs) monthCount += run.count;

  std::string out = BuildFileHeader(ProgramLineFor(version, vehicle.units), vehicle.description);
  // The size is known before the first byte; reserving it spares the copies
  // of a growing string (a full hundred years is 125 KB).
  out.reserve(kEmptyVehicleFileSize + 4 * runs.size() +
              static_cast<std::size_t>(monthCount) * kMonthRecordSize);
  PutInt32(out, vehicle.purchasePrice);
  PutInt16(out, purchaseDate);
  PutInt32(out, vehicle.purchaseOdometer);
  for (const CategoryName& name : vehicle.categoryNames) {
    const std::size_t length = std::min<std::size_t>(name.length, kCategoryNameLength);
    out += static_cast<char>(length);
    // Only the name's characters are significant; the rest of the slot is
    // written as zeros so that a renamed category leaves nothing behind.
    for (std::size_t i = 0; i < kCategoryNameLength; ++i) {
      out += i < length ? static_cast<char>(name.chars[i]) : '\0';
    }
  }
  PutInt16(out, monthCount);
  PutInt16(out, static_cast<int>(runs.size()));
  for (const Run& run : runs) {
    PutInt16(out, run.count);
    PutInt16(out, run.first);
    for (int m = run.first; m < run.first + run.count; ++m) {
      PutMonthRecord(out, vehicle.months[static_cast<std::size_t>(m)]);
    }
  }
  return out;
}

VehicleDecoding DecodeVehicleFile(std::string_view bytes, VehicleData& vehicle) {
  const FileHeaderLines lines = ReadHeaderLines(bytes);
  vehicle.description = lines.description;
  // Values in units this program does not know would be read as something
  // they are not, so such a file is not read at all.
  UnitsReading units = UnitsOfProgramLine(lines.programLine);
  if (!units.units) return VehicleDecoding{false, std::move(units.unknownWord)};
  vehicle.units = *units.units;
  // A V1.0 file cannot hold a later month, so one that claims to is damaged.
  return VehicleDecoding{DecodeContents(bytes, VersionToRead(lines.programLine).monthCount, vehicle), {}};
}

}  // namespace vantrell
