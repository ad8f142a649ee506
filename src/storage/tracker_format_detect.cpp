/*
 * Tells which tracker wrote an export by holding its first two lines against the headers and
 * markers of each format. For aCar and Fuelio the first line is not enough, and the whole text is
 * searched for a section line as well. The tests run in order and the first match wins. Drivvo
 * comes last because its test is the loosest: a first line starting with "#" also covers one
 * starting with "##".
 */
#include "storage/tracker_format_detect.h"

#include <array>

#include "system/ascii_case.h"

namespace vantrell {

namespace {

// The first lines of the text, without a byte-order mark and their line
// ends (CR LF, LF or CR).
std::array<std::string_view, 2> FirstLines(std::string_view text) {
  // With the mark left in place, no comparison with the first line could match.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::array<std::string_view, 2> lines{};
  for (std::string_view& line : lines) {
    const std::size_t end = text.find_first_of("\r\n");
    // Without a line end the rest of the text is the line; the loop then stops and a missing
    // second line stays empty.
    line = text.substr(0, end);
    if (end == std::string_view::npos) break;
    // For "a\r\nb" the line end is at 1 and three characters go; for "a\nb" only two do.
    text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  return lines;
}

// A LubeLogger header, possibly with its extra fields after it.
bool IsLubeLoggerHeader(std::string_view line) {
  for (const std::string_view header :
       {"Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags",
        "Date,Description,Cost,Notes,Odometer,Tags", "Date,Description,Cost,Notes,Tags",
        "Date,InitialOdometer,Odometer,Notes,Tags"}) {
    if (line == header) return true;
    // Other columns after the known ones are accepted only when the first of them starts with
    // "extrafield_".
    if (line.starts_with(header) && line.substr(header.size()).starts_with(",extrafield_")) return true;
  }
  return false;
}

// The marker line of a Fuelio section, quoted or padded with commas.
bool IsFuelioMarker(std::string_view line, std::string_view name) {
  const std::string marker = "## " + std::string(name);
  if (line == "\"" + marker + "\"") return true;
  if (!line.starts_with(marker)) return false;
  const std::string_view rest = line.substr(marker.size());
  // Nothing left over counts too, so "## Vehicle" and "## Vehicle,,," pass while "## Vehicles"
  // does not.
  return rest.find_first_not_of(',') == std::string_view::npos;
}

// The wanted text must begin a line and be followed by a line end, a comma or the end of the text.
// It must not be empty, or the search could stay in one place.
bool HasLine(std::string_view text, std::string_view wanted) {
  std::size_t at = 0;
  while ((at = text.find(wanted, at)) != std::string_view::npos) {
    const bool starts = at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
    const std::size_t end = at + wanted.size();
    const bool ends = end == text.size() || text[end] == '\n' || text[end] == '\r' || text[end] == ',';
    if (starts && ends) return true;
    at = end;
  }
  return false;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::optional<TrackerFormat> DetectTrackerFormat(std::string_view text) {
  const auto [first, second] = FirstLines(text);
  if (IsLubeLoggerHeader(first)) return TrackerFormat::kLubeLogger;
  if (first.starts_with("car_name,model,")) return TrackerFormat::kFuelly;
  if (first == "Metadata" && HasLine(text, "Fill-Up Records")) return TrackerFormat::kACar;
  // Both spellings are looked for, since in a quoted line the quote stands before the marker and
  // the bare one does not begin the line.
  if (IsFuelioMarker(first, "Vehicle") && (HasLine(text, "\"## Log\"") || HasLine(text, "## Log"))) {
    return TrackerFormat::kFuelio;
  }
  if (first ==
          "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Tires;Roads;Driving style;Fuel;Note;"
          "Consumption;BC-Consumption;BC-Quantity;BC-Speed;Company;Country;Area;Location;Latitude;"
          "Longitude" ||
      first == "Date;Odometer;Cost type;Total price;Currency;Note;Repetition") {
    return TrackerFormat::kSpritmonitor;
  }
  if (first.starts_with("Row ID,Vehicle ID,Odometer,Qty,")) return TrackerFormat::kSimplyAuto;
  // Drivvo's markers and headers are translated: a marker, then a header
  // whose first column is the odometer.
  std::string_view head = second;
  // The first column may be quoted; without its quote the "odo" test sees the name itself.
  if (head.starts_with("\"")) head.remove_prefix(1);
  if (first.starts_with("#") &&
      (StartsWithIgnoringCase(head, "odo") || head.find("(km)") != std::string_view::npos ||
       head.find("(mi)") != std::string_view::npos)) {
    return TrackerFormat::kDrivvo;
  }
  return std::nullopt;
}

}  // namespace vantrell
