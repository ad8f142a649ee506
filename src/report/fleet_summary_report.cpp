#include "report/fleet_summary_report.h"

#include <string>

#include "figures/fleet_columns.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "storage/fleet_groups.h"

namespace vantrell {

namespace {

constexpr std::size_t kSubjectLength = 70;
constexpr int kRuleLength = 9 + 67;
// What a page holds under its heading: twenty vehicles of two lines each,
// with the column headings and the total.
constexpr std::size_t kBodyLines = 2 + 2 * kFleetVehiclesPerPage + 2;

int PageCount(std::size_t files) {
  const int count = static_cast<int>(files);
  return count == 0 ? 1 : (count + kFleetVehiclesPerPage - 1) / kFleetVehiclesPerPage;
}

std::string Rule() { return std::string(kRuleLength, '-'); }

std::string ColumnHeadings(const VehicleUnits& units) {
  return PadRight("File", kFleetNameWidth + 1) + FleetColumnsHeading(units);
}

// A vehicle's line of figures, or why it could not be read, and its
// description under it.
std::vector<std::string> VehicleLines(const FleetFile& file, const FleetFigures& figures) {
  const std::string name = PadRight(file.name, kFleetNameWidth + 1);
  std::vector<std::string> lines{file.Read() ? name + FleetColumnsText(figures)
                                             : name + " not read: " + file.problem};
  if (!file.description.empty()) lines.push_back(std::string(kFleetNameWidth + 1, ' ') + file.description);
  return lines;
}

std::string TotalLine(const FleetFigures& total) {
  return PadRight("Total", kFleetNameWidth + 1) + FleetColumnsText(total);
}

// Vehicles that share one set of units: one table, twenty vehicles a page,
// the total after the last.
ReportText OneTable(ReportWriter& out, const FleetReportRequest& request,
                    const std::vector<FleetGroup>& groups) {
  const ReportRange range = request.range;
  const std::vector<const VehicleSeries*> read =
      groups.empty() ? std::vector<const VehicleSeries*>{} : groups.front().series;
  const std::string headings = ColumnHeadings(UnitsOfTheTable(groups));

  const int pages = PageCount(request.files.size());
  std::size_t next = 0;
  for (int page = 1; page <= pages; ++page) {
    PrintPageHeading(out, page, pages, kFleetSummaryTitle, range.first, range.last);
    PrintLine(out, headings);
    PrintLine(out, Rule());
    for (int i = 0; i < kFleetVehiclesPerPage && next < request.files.size(); ++i, ++next) {
      const FleetFile& file = request.files[next];
      for (const std::string& line : VehicleLines(file, FiguresOver(file.series, range.first, range.last)))
        PrintLine(out, line);
      if (ReportAborted(out)) return std::move(out).Text();
    }
    if (page == pages) {
      PrintLine(out, Rule());
      PrintLine(out, TotalLine(TotalOf(read, range.first, range.last)));
    }
    PrintFormFeed(out);
  }
  return std::move(out).Text();
}

// Vehicles in several sets of units: each set a table of its own, headed in
// its units, with its total; then the files that could not be read. A table
// that runs on to the next page is headed again there; a total stays on the
// page of the table's last vehicle.
class PageLayout {
 public:
  std::vector<std::vector<std::string>> pages{{}};

  // Starts a table: on a new page when its headings, a vehicle and the
  // total would not fit on this one.
  void BeginTable(const std::string& headings) {
    if (!Fits(2 + 2 + 2 + 1)) pages.emplace_back();
    if (!pages.back().empty()) pages.back().emplace_back();
    headings_ = headings;
    PrintHeadings();
  }
  // The files not read, under the tables.
  void BeginUnread() {
    headings_.clear();
    if (!pages.back().empty()) pages.back().emplace_back();
  }
  // A vehicle's lines, and the lines that must follow it on its page.
  void Add(const std::vector<std::string>& lines, std::size_t following) {
    if (!Fits(lines.size() + following)) {
      pages.emplace_back();
      if (!headings_.empty()) PrintHeadings();
    }
    pages.back().insert(pages.back().end(), lines.begin(), lines.end());
  }

 private:
  bool Fits(std::size_t lines) const { return pages.back().size() + lines <= kBodyLines; }
  void PrintHeadings() {
    pages.back().push_back(headings_);
    pages.back().push_back(Rule());
  }
  std::string headings_;
};

ReportText SeveralTables(ReportWriter& out, const FleetReportRequest& request,
                         const std::vector<FleetGroup>& groups) {
  const ReportRange range = request.range;
  const std::vector<FleetLine> lines = FleetLinesOf(request.files, groups);
  PageLayout layout;
  bool unread = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const FleetLine& line = lines[i];
    switch (line.kind) {
      case FleetLineKind::Heading: layout.BeginTable(ColumnHeadings(groups[line.index].units)); break;
      case FleetLineKind::Total:
        layout.Add({Rule(), TotalLine(TotalOf(groups[line.index].series, range.first, range.last))}, 0);
        break;
      case FleetLineKind::File: {
        const FleetFile& file = request.files[line.index];
        if (!file.Read() && !unread) {
          unread = true;
          layout.BeginUnread();
        }
        const bool lastOfTable = i + 1 < lines.size() && lines[i + 1].kind == FleetLineKind::Total;
        layout.Add(VehicleLines(file, FiguresOver(file.series, range.first, range.last)),
                   lastOfTable ? 2 : 0);
        break;
      }
    }
  }
  const int pages = static_cast<int>(layout.pages.size());
  for (int page = 1; page <= pages; ++page) {
    PrintPageHeading(out, page, pages, kFleetSummaryTitle, range.first, range.last);
    for (const std::string& text : layout.pages[static_cast<std::size_t>(page - 1)]) {
      PrintLine(out, text);
      if (ReportAborted(out)) return std::move(out).Text();
    }
    PrintFormFeed(out);
  }
  return std::move(out).Text();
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
  const std::vector<FleetGroup> groups = FleetGroupsOf(request.files);
  return OneSetOfUnits(groups) ? OneTable(out, request, groups) : SeveralTables(out, request, groups);
}

}  // namespace vantrell
