#include "report/fleet_summary_report.h"

#include <string>

#include "figures/fleet_columns.h"
#include "report/print_fields.h"
#include "report/report_writer.h"

namespace vantrell {

namespace {

constexpr std::size_t kSubjectLength = 70;
constexpr int kRuleLength = 9 + 67;

int PageCount(std::size_t files) {
  const int count = static_cast<int>(files);
  return count == 0 ? 1 : (count + kFleetVehiclesPerPage - 1) / kFleetVehiclesPerPage;
}

void PrintColumnHeadings(ReportWriter& out) {
  PrintLine(out, PadRight("File", kFleetNameWidth + 1) + std::string(FleetColumnsHeading()));
  PrintLine(out, std::string(kRuleLength, '-'));
}

void PrintVehicle(ReportWriter& out, const FleetFile& file, const FleetFigures& figures) {
  const std::string name = PadRight(file.name, kFleetNameWidth + 1);
  if (!file.Read()) {
    PrintLine(out, name + " not read: " + file.problem);
    if (!file.description.empty()) PrintLine(out, std::string(kFleetNameWidth + 1, ' ') + file.description);
    return;
  }
  PrintLine(out, name + FleetColumnsText(figures));
  if (!file.description.empty()) PrintLine(out, std::string(kFleetNameWidth + 1, ' ') + file.description);
}

}  // namespace

std::string FleetSubject(std::string_view directory) {
  std::string text = "Vehicles in ";
  if (directory.size() + text.size() > kSubjectLength) {
    text += "...";
    text += directory.substr(directory.size() - (kSubjectLength - text.size()));
  } else {
    text += directory;
  }
  return Centred(text);
}

ReportText FleetSummaryReport(const FleetReportRequest& request) {
  ReportWriter out(request.today, request.stopRequested, std::string(request.subject));
  const ReportRange range = request.range;
  std::vector<const VehicleSeries*> read;
  for (const FleetFile& file : request.files)
    if (file.Read()) read.push_back(&file.series);

  const int pages = PageCount(request.files.size());
  std::size_t next = 0;
  for (int page = 1; page <= pages; ++page) {
    PrintPageHeading(out, page, pages, kFleetSummaryTitle, range.first, range.last);
    PrintColumnHeadings(out);
    for (int i = 0; i < kFleetVehiclesPerPage && next < request.files.size(); ++i, ++next) {
      const FleetFile& file = request.files[next];
      PrintVehicle(out, file, FiguresOver(file.series, range.first, range.last));
      if (ReportAborted(out)) return std::move(out).Text();
    }
    if (page == pages) {
      PrintLine(out, std::string(kRuleLength, '-'));
      PrintLine(out, PadRight("Total", kFleetNameWidth + 1) +
                         FleetColumnsText(TotalOf(read, range.first, range.last)));
    }
    PrintFormFeed(out);
  }
  return std::move(out).Text();
}

}  // namespace vantrell
