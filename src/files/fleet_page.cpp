#include "files/fleet_page.h"

#include <algorithm>

#include "figures/fleet_columns.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/help_pager.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/month_range_dialog.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr int kStatusRow = 1;
constexpr int kHeadingRow = 3;
constexpr int kFirstRow = 5;
constexpr int kVisibleRows = 15;
constexpr int kTotalRow = 21;
constexpr int kDetailRow = 23;
constexpr int kNameColumn = 3;
constexpr int kColumnsColumn = 12;
constexpr int kInnerLeft = 2;
constexpr int kInnerWidth = 78;
constexpr int kRangeTop = 7;
constexpr int kRangeLeft = 12;

// The page's state: the comparison, its lines, the line of the highlighted
// file and the first line shown.
struct FleetPage {
  FleetView view;
  FleetRows rows;
  std::vector<FleetLine> lines;
  int current = 0;
  int top = 0;
};

int LineCount(const FleetPage& page) { return static_cast<int>(page.lines.size()); }

bool IsFileLine(const FleetPage& page, int line) {
  return line >= 0 && line < LineCount(page) &&
         page.lines[static_cast<std::size_t>(line)].kind == FleetLineKind::File;
}

const FleetFile* CurrentFile(const FleetPage& page) {
  if (!IsFileLine(page, page.current)) return nullptr;
  return &page.view.files[page.lines[static_cast<std::size_t>(page.current)].index];
}

std::string RangeText(const FleetView& view) {
  if (view.first < 0) return "Fleet Summary: no month holds data";
  return "Fleet Summary of " + ShortMonthText(view.first) + " to " + ShortMonthText(view.last);
}

// A heading drawn by the page: its words in the colours of the art's
// headings, the blanks between them in those of the row.
void DrawHeading(Screen& screen, int row, const std::string& text) {
  const std::uint8_t words = screen.At(kHeadingRow, kNameColumn).attr;
  const std::uint8_t blanks = screen.At(kHeadingRow, kInnerLeft).attr;
  std::string line = " File";
  line.resize(static_cast<std::size_t>(kColumnsColumn - kInnerLeft), ' ');
  line += text;
  line.resize(static_cast<std::size_t>(kInnerWidth), ' ');
  for (std::size_t i = 0; i < line.size(); ++i) {
    Cell& cell = screen.At(row, kInnerLeft + static_cast<int>(i));
    cell.ch = static_cast<std::uint8_t>(line[i]);
    cell.attr = line[i] == ' ' ? blanks : words;
  }
}

void DrawLine(Screen& screen, int row, const FleetPage& page, const FleetLine& line) {
  switch (line.kind) {
    case FleetLineKind::Heading:
      DrawHeading(screen, row, FleetColumnsHeading(page.rows.groups[line.index].units));
      break;
    case FleetLineKind::Total:
      WriteText(screen, row, kNameColumn, "Total");
      WriteText(screen, row, kColumnsColumn, FleetColumnsText(page.rows.groupTotals[line.index]));
      break;
    case FleetLineKind::File: {
      const FleetFile& file = page.view.files[line.index];
      WriteText(screen, row, kNameColumn, file.name);
      // A file that could not be read has no figures; the detail row says why.
      WriteText(screen, row, kColumnsColumn,
                file.Read() ? FleetColumnsText(page.rows.files[line.index]) : " (not read)");
      break;
    }
  }
}

void DrawDetail(Screen& screen, const FleetPage& page) {
  FillRect(screen, kDetailRow, kInnerLeft, 1, kInnerWidth, KEEP_ATTR, ' ');
  const FleetFile* file = CurrentFile(page);
  if (file == nullptr) {
    WriteText(screen, kDetailRow, kNameColumn, "There are no Vantrell datafiles in this directory.");
    return;
  }
  std::string text = file->name + ": ";
  text += file->Read() ? (file->description.empty() ? "(no description)" : file->description) : file->problem;
  WriteText(screen, kDetailRow, kNameColumn, text.substr(0, kInnerWidth - 2));
}

// The heading row and the total row under the list: the art's, in the units
// of the one table; with several sets of units each group in the list has
// its own heading and total, and these rows say so.
void DrawFrameRows(Screen& screen, const FleetPage& page) {
  if (!OneSetOfUnits(page.rows.groups)) {
    FillRect(screen, kHeadingRow, kNameColumn, 1, kInnerLeft + kInnerWidth - kNameColumn,
             screen.At(kHeadingRow, kInnerLeft).attr, ' ');
    WriteText(screen, kHeadingRow, kNameColumn,
              "The vehicles are in several units: each set has its own headings and total.");
    FillRect(screen, kTotalRow, kNameColumn, 1, kInnerLeft + kInnerWidth - kNameColumn,
             screen.At(kTotalRow, kInnerLeft).attr, ' ');
    WriteText(screen, kTotalRow, kNameColumn, "Vehicles in different units are not added together.");
    return;
  }
  const VehicleUnits units = UnitsOfTheTable(page.rows.groups);
  if (!units.IsDefault()) DrawHeading(screen, kHeadingRow, FleetColumnsHeading(units));
  WriteText(screen, kTotalRow, kColumnsColumn, FleetColumnsText(page.rows.total));
}

void DrawPage(Console& console, FleetPage& page) {
  Screen& screen = console.screen;
  ScreenImage image;
  // The art is drawn as it is: the page shows several vehicles, each in its
  // own units, and names them itself.
  DecodeScreen(ScreenId::FleetSummary, console.colourMode, image);
  DrawImage(screen, 1, 1, image);
  WriteCentred(screen, kStatusRow, 1, Screen::kColumns, KEEP_ATTR, RangeText(page.view));
  DrawFrameRows(screen, page);
  for (int i = 0; i < kVisibleRows && page.top + i < LineCount(page); ++i) {
    DrawLine(screen, kFirstRow + i, page, page.lines[static_cast<std::size_t>(page.top + i)]);
  }
  if (CurrentFile(page) != nullptr) {
    SetAttr(screen, kFirstRow + page.current - page.top, kInnerLeft, 1, kInnerWidth,
            console.scheme.attrMenuBar);
  }
  DrawDetail(screen, page);
}

// The file line nearest to line, looking first in the direction step (+1
// or -1), then back; -1 when there is none.
int FileLineNear(const FleetPage& page, int line, int step) {
  line = std::clamp(line, 0, std::max(LineCount(page) - 1, 0));
  for (int i = line; i >= 0 && i < LineCount(page); i += step)
    if (IsFileLine(page, i)) return i;
  for (int i = line; i >= 0 && i < LineCount(page); i -= step)
    if (IsFileLine(page, i)) return i;
  return -1;
}

// Moves the highlight to the file line nearest to line (looking in the
// direction step first) and keeps the window on it, with the heading above
// and the total below its group where they fit.
void MoveTo(FleetPage& page, int line, int step) {
  const int count = LineCount(page);
  const int found = FileLineNear(page, line, step);
  if (found < 0) {
    page.current = 0;
    page.top = 0;
    return;
  }
  page.current = found;
  int from = page.current;
  int to = page.current;
  if (from > 0 && page.lines[static_cast<std::size_t>(from - 1)].kind == FleetLineKind::Heading) --from;
  if (to + 1 < count && page.lines[static_cast<std::size_t>(to + 1)].kind == FleetLineKind::Total) ++to;
  if (to >= page.top + kVisibleRows) page.top = to - kVisibleRows + 1;
  if (from < page.top) page.top = from;
  if (page.current >= page.top + kVisibleRows) page.top = page.current - kVisibleRows + 1;
  page.top = std::clamp(page.top, 0, std::max(count - kVisibleRows, 0));
}

void ChooseRange(Console& console, FleetPage& page, MonthIndex currentMonth) {
  MonthIndex first = page.view.first;
  MonthIndex last = page.view.last;
  ScanCode key = ScanCode::None;
  SelectMonthRange(console, kRangeTop, kRangeLeft, "Specify a range for the Fleet Summary:", first, last, key,
                   currentMonth);
  if (key != ScanCode::Enter) return;
  page.view.first = first;
  page.view.last = last;
  page.rows = FleetRowsOver(page.view);
}

// The page shows several vehicles: no screen on it, nor its help, is
// reworded for the units of the vehicle loaded.
class UnitsSetAside {
 public:
  explicit UnitsSetAside(Console& console) : console_(console), units_(console.units) {
    console.units = nullptr;
  }
  ~UnitsSetAside() { console_.units = units_; }
  UnitsSetAside(const UnitsSetAside&) = delete;
  UnitsSetAside& operator=(const UnitsSetAside&) = delete;

 private:
  Console& console_;
  const VehicleUnits* units_;
};

}  // namespace

FleetRows FleetRowsOver(const FleetView& view) {
  FleetRows rows;
  rows.files.reserve(view.files.size());
  for (const FleetFile& file : view.files)
    rows.files.push_back(FiguresOver(file.series, view.first, view.last));
  rows.groups = FleetGroupsOf(view.files);
  for (const FleetGroup& group : rows.groups)
    rows.groupTotals.push_back(TotalOf(group.series, view.first, view.last));
  rows.total = rows.groupTotals.empty() ? TotalOf({}, view.first, view.last) : rows.groupTotals.front();
  return rows;
}

std::optional<std::string> ShowFleetPage(Console& console, const World& world, const std::string& directory,
                                         MonthIndex currentMonth, const FleetPrint& print) {
  const UnitsSetAside setAside(console);
  FleetPage page;
  page.view.directory = directory;
  MessageBox(console, "Reading the Vantrell datafiles of this directory ...", "", MessageMode::PleaseWait,
             console.scheme.attrMessage);
  ReadFleetDirectory(directory, world.files, world.directories, page.view.files);
  MessageBox(console, "", "", MessageMode::Close, 0);
  std::vector<const VehicleSeries*> series;
  for (const FleetFile& file : page.view.files) series.push_back(&file.series);
  const FleetRange range = DataRangeOf(series);
  page.view.first = range.first;
  page.view.last = range.last;
  page.rows = FleetRowsOver(page.view);
  page.lines = FleetLinesOf(page.view.files, page.rows.groups);
  MoveTo(page, 0, 1);

  for (;;) {
    DrawPage(console, page);
    const Key key = GetKey(console);
    switch (key.scan) {
      case ScanCode::Up: MoveTo(page, page.current - 1, -1); break;
      case ScanCode::Down: MoveTo(page, page.current + 1, 1); break;
      case ScanCode::PgUp: MoveTo(page, page.current - kVisibleRows, -1); break;
      case ScanCode::PgDn: MoveTo(page, page.current + kVisibleRows, 1); break;
      case ScanCode::Home: MoveTo(page, 0, 1); break;
      case ScanCode::End: MoveTo(page, LineCount(page) - 1, -1); break;
      case ScanCode::Enter:
        if (const FleetFile* file = CurrentFile(page)) return file->name;
        Beep(console);
        break;
      case ScanCode::Esc: return std::nullopt;
      case ScanCode::F1: ShowHelpPage(console, 0, 0, 1, ScreenId::HelpFleetSummary); break;
      case ScanCode::F4: ChooseRange(console, page, currentMonth); break;
      case ScanCode::F5:
        if (print) print(page.view);
        break;
      default: break;
    }
  }
}

}  // namespace vantrell
