/*
 * Looks up reports in the kReportKinds table and words their titles and names for messages, so a
 * new table entry is picked up here unchanged.
 */
#include "report/report_kinds.h"

#include <algorithm>
#include <iterator>

#include "vehicle/unit_names.h"

namespace vantrell {

// The match is exact, case included; the result points into the constant table, so nobody frees
// it.
const ReportKind* FindReportKind(std::string_view name) {
  const auto found = std::find_if(std::begin(kReportKinds), std::end(kReportKinds),
                                  [&](const ReportKind& kind) { return kind.name == name; });
  return found == std::end(kReportKinds) ? nullptr : found;
}

std::string ReportTitle(const ReportKind& kind, const VehicleUnits& units) {
  return Reworded(kind.title, UnitWording(units));
}

std::string ReportKindNames() {
  std::string names;
  const std::size_t count = std::size(kReportKinds);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) names += i + 1 == count ? " or " : ", ";
    names += kReportKinds[i].name;
  }
  return names;
}

}  // namespace vantrell
