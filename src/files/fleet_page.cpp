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

// The page's state: the comparison, the highlighted file and the first row
// shown.
struct FleetPage {
  FleetView view;
  std::vector<FleetFigures> rows;  // one per file, then the total
  int current = 0;
  int top = 0;
};

int FileCount(const FleetPage& page) { return static_cast<int>(page.view.files.size()); }

std::string RangeText(const FleetView& view) {
  if (view.first < 0) return "Fleet Summary: no month holds data";
  return "Fleet Summary of " + ShortMonthText(view.first) + " to " + ShortMonthText(view.last);
}

void DrawRow(Screen& screen, int row, const FleetFile& file, const FleetFigures& figures) {
  WriteText(screen, row, kNameColumn, file.name);
  // A file that could not be read has no figures; the detail row says why.
  WriteText(screen, row, kColumnsColumn, file.Read() ? FleetColumnsText(figures) : " (not read)");
}

void DrawDetail(Screen& screen, const FleetPage& page) {
  FillRect(screen, kDetailRow, kInnerLeft, 1, kInnerWidth, KEEP_ATTR, ' ');
  if (page.view.files.empty()) {
    WriteText(screen, kDetailRow, kNameColumn, "There are no Vantrell datafiles in this directory.");
    return;
  }
  const FleetFile& file = page.view.files[static_cast<std::size_t>(page.current)];
  std::string text = file.name + ": ";
  text += file.Read() ? (file.description.empty() ? "(no description)" : file.description) : file.problem;
  WriteText(screen, kDetailRow, kNameColumn, text.substr(0, kInnerWidth - 2));
}

void DrawPage(Console& console, FleetPage& page) {
  Screen& screen = console.screen;
  ScreenImage image;
  DecodeScreen(ScreenId::FleetSummary, console.colourMode, image);
  DrawImage(screen, 1, 1, image);
  WriteCentred(screen, kStatusRow, 1, Screen::kColumns, KEEP_ATTR, RangeText(page.view));
  for (int i = 0; i < kVisibleRows && page.top + i < FileCount(page); ++i) {
    const auto at = static_cast<std::size_t>(page.top + i);
    DrawRow(screen, kFirstRow + i, page.view.files[at], page.rows[at]);
  }
  WriteText(screen, kTotalRow, kColumnsColumn, FleetColumnsText(page.rows.back()));
  if (FileCount(page) > 0) {
    SetAttr(screen, kFirstRow + page.current - page.top, kInnerLeft, 1, kInnerWidth,
            console.scheme.attrMenuBar);
  }
  DrawDetail(screen, page);
}

// Keeps the highlight inside the file list and the window on it.
void MoveTo(FleetPage& page, int current) {
  const int count = FileCount(page);
  page.current = std::clamp(current, 0, std::max(count - 1, 0));
  if (page.current < page.top) page.top = page.current;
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

}  // namespace

std::vector<FleetFigures> FleetRowsOver(const FleetView& view) {
  std::vector<FleetFigures> rows;
  std::vector<const VehicleSeries*> read;
  rows.reserve(view.files.size() + 1);
  for (const FleetFile& file : view.files) {
    rows.push_back(FiguresOver(file.series, view.first, view.last));
    if (file.Read()) read.push_back(&file.series);
  }
  rows.push_back(TotalOf(read, view.first, view.last));
  return rows;
}

std::optional<std::string> ShowFleetPage(Console& console, const World& world, const std::string& directory,
                                         MonthIndex currentMonth, const FleetPrint& print) {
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

  for (;;) {
    DrawPage(console, page);
    const Key key = GetKey(console);
    switch (key.scan) {
      case ScanCode::Up: MoveTo(page, page.current - 1); break;
      case ScanCode::Down: MoveTo(page, page.current + 1); break;
      case ScanCode::PgUp: MoveTo(page, page.current - kVisibleRows); break;
      case ScanCode::PgDn: MoveTo(page, page.current + kVisibleRows); break;
      case ScanCode::Home: MoveTo(page, 0); break;
      case ScanCode::End: MoveTo(page, FileCount(page) - 1); break;
      case ScanCode::Enter:
        if (FileCount(page) > 0) return page.view.files[static_cast<std::size_t>(page.current)].name;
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
