/*
 * Ties each tracker format to its command-line word and its title in one table, which serves the
 * lookups in both directions, and gives the readers their way to report a fault. FailAt places a
 * fault at a value and FailInFile at a line or a whole file. Both throw ExportFaultError, so code
 * after a call to them never runs.
 */
#include "storage/tracker_export.h"

#include <algorithm>
#include <array>
#include <string>

namespace vantrell {

namespace {

struct FormatNames {
  TrackerFormat format;
  std::string_view word;
  std::string_view title;
};

constexpr std::array<FormatNames, 7> kFormatNames = {{
    {TrackerFormat::kLubeLogger, "lubelogger", "LubeLogger"},
    {TrackerFormat::kFuelly, "fuelly", "Fuelly"},
    {TrackerFormat::kACar, "acar", "aCar"},
    {TrackerFormat::kFuelio, "fuelio", "Fuelio"},
    {TrackerFormat::kDrivvo, "drivvo", "Drivvo"},
    {TrackerFormat::kSpritmonitor, "spritmonitor", "Spritmonitor"},
    {TrackerFormat::kSimplyAuto, "simplyauto", "Simply Auto"},
}};

// Each enumerator needs its row in the table, since the search result is dereferenced without a
// test for the end.
const FormatNames& NamesOf(TrackerFormat format) {
  return *std::find_if(kFormatNames.begin(), kFormatNames.end(),
                       [&](const FormatNames& n) { return n.format == format; });
}

}  // namespace

std::string_view TrackerFormatWord(TrackerFormat format) { return NamesOf(format).word; }
std::string_view TrackerFormatTitle(TrackerFormat format) { return NamesOf(format).title; }

std::optional<TrackerFormat> TrackerFormatOfWord(std::string_view word) {
  for (const FormatNames& n : kFormatNames) {
    if (n.word == word) return n.format;
  }
  return std::nullopt;
}

// Spaces are dropped and ASCII capitals lowered before the comparison, so "L / 100 km" becomes
// "l/100km" and is known.
ExportEconomyUnit ExportEconomyOfWord(std::string_view word) {
  std::string lower;
  for (const char c : word) {
    if (c != ' ') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (lower == "mpg") return ExportEconomyUnit::kMilesPerGallon;
  if (lower == "l/100km") return ExportEconomyUnit::kLitresPer100Km;
  if (lower == "km/l") return ExportEconomyUnit::kKmPerLitre;
  return ExportEconomyUnit::kUnknown;
}

// The column's name is copied, as the export that owns it may be gone by the time the fault is
// caught.
void FailAt(const ExportValue& value, std::size_t file, const std::string& what) {
  throw ExportFaultError{{file, value.line, value.column,
                          value.columnName != nullptr ? *value.columnName : std::string(), what}};
}

void FailInFile(std::size_t file, int line, const std::string& what) {
  throw ExportFaultError{{file, line, 0, "", what}};
}

}  // namespace vantrell
