#include "summary/business_use_page.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "figures/business_use.h"
#include "figures/mileage_rates.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "summary/summary_pages.h"
#include "ui/help_pager.h"
#include "ui/library_screen.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"
#include "vehicle/us_law.h"

namespace vantrell {

namespace {

constexpr int kTitleRow = 3;
constexpr std::string_view kTitle = "Business Use by Tax Year";
constexpr int kYearsRow = 4;
constexpr int kListTopRow = 9;
constexpr int kListRows = 8;
constexpr int kNotesRow = 18;
constexpr int kLeftColumn = 3;
constexpr int kRightColumn = 76;
constexpr int kNoteColumn = 4;
constexpr int kNoteWidth = 72;

constexpr int kYearColumn = 3;
constexpr std::array<int, 4> kLineColumns = {8, 18, 28, 38};  // Form 4562 lines 30 to 33
constexpr int kMilesWidth = 9;
constexpr int kShareColumn = 48;
constexpr int kShareWidth = 5;
constexpr int kStandardColumn = 54;
constexpr int kActualColumn = 66;
constexpr int kMoneyWidth = 10;  // and the mark of the larger method after it

constexpr std::uint8_t kCent = 155;  // code page 437

// About the page's figures, about the choice of method, then the page all
// summaries share; each floats centred with a shadow.
// A vehicle in other units has no method to choose, so its help leaves the
// choice out.
constexpr HelpPage kAboutBusinessUse{ScreenId::HelpBusinessUse, 0, 0, 1};
constexpr std::array<HelpPage, 3> kBusinessUseHelp{
    kAboutBusinessUse, HelpPage{ScreenId::HelpBusinessMethods, 0, 0, 1}, kSummaryHelp[0]};
constexpr std::array<HelpPage, 2> kBusinessUseHelpWithoutMethods{kAboutBusinessUse, kSummaryHelp[0]};

// Tenths of the vehicle's distance unit.
std::string Distance(std::int64_t tenths) { return FormatNumber(tenths, 10, kMilesMask); }

std::string MonthSpan(MonthIndex first, MonthIndex last) {
  std::string text(ShortMonthName(first % 12));
  if (last != first) text += "-" + std::string(ShortMonthName(last % 12));
  return text;
}

// "15,000.0 mi at 21¢ Jan-Aug, 2,000.2 mi at 11¢ over 15,000 Aug-Sep".
std::string RatesText(const BusinessUseYear& year) {
  std::string text;
  for (const RatePart& part : year.rateParts) {
    if (!text.empty()) text += ", ";
    text += TrimLeft(Distance(part.miles)) + " mi at " + RateText(part.rate) + static_cast<char>(kCent);
    if (part.beyondTier) text += " over 15,000";
    text += " " + MonthSpan(part.firstMonth, part.lastMonth);
  }
  return text;
}

// The first note line: how the year's standard mileage was formed.
std::string YearNote(const BusinessUseYear& year) {
  std::string text = std::to_string(year.year) + ": ";
  if (!year.hasShare) return text + "no class miles, so neither a share nor a method.";
  if (year.rateParts.empty()) return text + "no business miles.";
  text += RatesText(year);
  if (year.rateAfterTable) text += " (" + std::to_string(LastMileageRateYear()) + "'s rate)";
  return text;
}

std::string CategoryList(const VehicleData& vehicle, const std::vector<int>& categories) {
  if (categories.empty()) return "none";
  std::string text;
  for (int k : categories) {
    if (!text.empty()) text += ", ";
    text += vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Text();
  }
  return text;
}

std::string YearsText(const BusinessUse& use) {
  if (use.years.empty()) return "No months in the summary range";
  const int first = use.years.front().year;
  const int last = use.years.back().year;
  if (first == last) return "Calendar year " + std::to_string(first) + ", January to December";
  return "Calendar years " + std::to_string(first) + " to " + std::to_string(last) +
         ", each January to December";
}

class BusinessUsePage {
 public:
  explicit BusinessUsePage(App& app)
      : app_(app),
        screen_(app.console.screen),
        use_(ComputeBusinessUse(app.vehicle, app.vehicle.summaryFirstMonth, app.vehicle.summaryLastMonth)) {}

  void Draw() {
    DecodeScreen(app_.console, ScreenId::BusinessUse, image_);
    CopyStatusRow(app_.statusRow, image_);
    DrawImage(screen_, 1, 1, image_);
    // Only the methods have amounts, and a code names their currency.
    if (use_.methods && !app_.vehicle.units.HasDollarSign())
      WriteCentred(screen_, kTitleRow, kLeftColumn, kRightColumn, KEEP_ATTR,
                   WithCurrency(kTitle, app_.vehicle.units));
    WriteCentred(screen_, kYearsRow, kLeftColumn, kRightColumn, KEEP_ATTR, YearsText(use_));
    DrawList();
    DrawNotes();
  }

  void OnKey(ScanCode scanCode) {
    const int last = YearCount() - 1;
    if (last < 0) return;
    int bar = bar_;
    if (scanCode == ScanCode::Up)
      bar = std::max(bar_ - 1, 0);
    else if (scanCode == ScanCode::Down)
      bar = std::min(bar_ + 1, last);
    else if (scanCode == ScanCode::Home)
      bar = 0;
    else if (scanCode == ScanCode::End)
      bar = last;
    if (bar == bar_) return;
    const int oldBar = bar_;
    bar_ = bar;
    // The window follows the bar when it steps past either end.
    const int top = std::clamp(top_, bar_ - kListRows + 1, bar_);
    if (top != top_) {
      top_ = top;
      DrawList();
    } else {
      DrawYear(oldBar);
      DrawYear(bar_);
    }
    DrawNotes();
  }

 private:
  int YearCount() const { return static_cast<int>(use_.years.size()); }

  void DrawList() {
    for (int i = top_; i < top_ + kListRows; ++i) DrawYear(i);
  }

  // Year i of the range on its row, if it is in the window; a row past the
  // last year is left blank.
  void DrawYear(int i) {
    const int row = kListTopRow + i - top_;
    if (row < kListTopRow || row >= kListTopRow + kListRows) return;
    ClearRow(row);
    if (i >= YearCount()) return;
    const BusinessUseYear& year = use_.years[static_cast<std::size_t>(i)];
    WriteText(screen_, row, kYearColumn, ZeroPad(year.year, 4));
    const std::array<std::int64_t, 4> lines = {year.businessMiles, year.commutingMiles, year.otherMiles,
                                               year.totalMiles};
    for (std::size_t l = 0; l < lines.size(); ++l)
      WriteText(screen_, row, kLineColumns[l], Distance(lines[l]));
    if (year.hasShare) WriteText(screen_, row, kShareColumn, FormatNumber(year.shareTenths, 10, kShareMask));
    if (year.hasShare && use_.methods) {
      WriteMoney(row, kStandardColumn, year.standardMileage, year.larger == LargerMethod::StandardMileage);
      WriteMoney(row, kActualColumn, year.actualExpense, year.larger == LargerMethod::ActualExpense);
    }
    if (i == bar_)
      SetAttr(screen_, row, kLeftColumn, 1, kRightColumn - kLeftColumn + 1, app_.console.scheme.attrMenuBar);
  }

  void WriteMoney(int row, int column, std::int64_t cents, bool larger) {
    WriteText(screen_, row, column, FormatNumber(cents, 100, kMoneyMask));
    if (larger) WriteText(screen_, row, column + kMoneyWidth, "*");
  }

  // The row as the screen's art has it: blank cells between the rules, in
  // their own colours (the bar may have lit them).
  void ClearRow(int row) {
    for (int column = kLeftColumn; column <= kRightColumn; ++column)
      screen_.At(row, column) = image_.At(row, column);
  }

  // For a vehicle in other units the first line says why no method is
  // shown, and the lists of categories, which only the methods use, are
  // left out.
  void DrawNotes() {
    FillRect(screen_, kNotesRow, kNoteColumn, 4, kNoteWidth, KEEP_ATTR, ' ');
    if (!use_.methods) WriteNote(0, std::string(kMethodsNeedUsUnitsText));
    if (use_.years.empty()) return;
    const BusinessUseYear& year = use_.years[static_cast<std::size_t>(bar_)];
    const UnitNames names = NamesOf(app_.vehicle.units);
    if (use_.methods)
      WriteNote(0, YearNote(year));
    else if (!year.hasShare)
      WriteNote(
          2, std::to_string(year.year) + ": no class " + std::string(names.distanceLower) + ", so no share.");
    if (year.unclassifiedMiles > 0)
      WriteNote(1, std::string(names.distanceShort) +
                       " in no class, counted on line 32: " + TrimLeft(Distance(year.unclassifiedMiles)));
    if (!use_.methods) {
      // Nothing else on the page names the unit the lines are in.
      WriteNote(3, "Lines 30 to 33 in " + std::string(names.distanceLower) + ".");
      return;
    }
    WriteNote(2, "Added to the standard mileage: " + CategoryList(app_.vehicle, use_.addedCategories));
    WriteNote(3, "Left out of the actual expense: " + CategoryList(app_.vehicle, use_.excludedCategories));
  }

  void WriteNote(int line, const std::string& text) {
    WriteText(screen_, kNotesRow + line, kNoteColumn, std::string_view(text).substr(0, kNoteWidth));
  }

  App& app_;
  Screen& screen_;
  ScreenImage image_;
  BusinessUse use_;
  int top_ = 0;  // the year on the first row, 0 the range's first
  int bar_ = 0;  // the year under the bar
};

}  // namespace

ScanCode ShowBusinessUsePage(App& app, const SummaryPrint& print) {
  BusinessUsePage page(app);
  page.Draw();
  const std::span<const HelpPage> help = UsesUsLaw(app.vehicle.units)
                                             ? std::span<const HelpPage>(kBusinessUseHelp)
                                             : kBusinessUseHelpWithoutMethods;
  const ScanCode key =
      ReadSummaryPageKeys(app, help, print, [&page](ScanCode scanCode) { page.OnKey(scanCode); });
  app.lastTopic = Topic::FuelAndMileage;
  return key;
}

}  // namespace vantrell
