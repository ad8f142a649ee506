/*
 * Turns the yearly figures of ComputeBusinessUse into a paged text report that sets the standard
 * mileage method beside the actual-expense method. BusinessUseSummary computes the figures once,
 * works out the pages and hands each year to PrintYear, which prints the mileage lines, the share
 * and both methods, and stops early for a year without a share or a vehicle the methods do not
 * cover. The small helpers build strings, while the Print functions write to the one ReportWriter
 * passed down to them, so the order of the calls is the order on paper.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "figures/business_use.h"
#include "figures/mileage_rates.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "report/summary_reports.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// Two years to a page leave the last page room for the notes.
constexpr int kYearsPerPage = 2;
constexpr int kIndent = 5;
// With the indent of 5, the figure fills columns 56 to 65.
constexpr int kLabelWidth = 50;  // then the 10-character figure
constexpr int kListWidth = 74;   // a line of a category list, indent included

// Both masks are 10 characters long: the blank at the end stands where money has its second
// decimal.
constexpr std::string_view kMilesMask = "###,###.# ";  // its point under the money's
constexpr std::string_view kMoneyMask = "###,###.##";

// What the help page of the business use summary says, in short.
constexpr std::string_view kNotice[] = {
    "     The depreciation is the schedule's straight line, which the law requires",
    "     at 50% business use or less; above 50% an accelerated method may give a",
    "     larger actual-expense figure. The standard mileage rate must be chosen",
    "     in the first year the car is used for business, and may not be used for",
    "     a car on which MACRS depreciation, a section 179 deduction or a special",
    "     depreciation allowance was claimed, nor for five or more cars at once.",
    "     Not computed: medical-mile deductions, the section 179 deduction, bonus",
    "     depreciation, leased cars, and trucks and vans with limits of their own.",
    "     This summary compares the two methods; it is not tax advice.",
};

std::string Indented(std::string_view text) { return std::string(kIndent, ' ') + std::string(text); }

// A label and its figure, the figure's last digit in column 65, and what
// follows it.
std::string FigureLine(std::string_view label, const std::string& figure, std::string_view after = {}) {
  return Indented(PadRight(label, kLabelWidth) + figure + std::string(after));
}

// Tenths of the vehicle's distance unit.
std::string Distance(std::int64_t tenths) { return FormatNumber(tenths, 10, kMilesMask); }
std::string Money(std::int64_t cents) { return FormatNumber(cents, 100, kMoneyMask); }

// The remainder by 12 drops the year from a running month number, so the number must not be
// negative. A part of a single month gives one name without a dash.
std::string MonthSpan(const RatePart& part) {
  std::string text(ShortMonthName(part.firstMonth % 12));
  if (part.lastMonth != part.firstMonth) text += "-" + std::string(ShortMonthName(part.lastMonth % 12));
  return text;
}

// "  6,000.6 mi at 58.5 cents, Jan-Jun"; a tier says which.
std::string RatePartLabel(const RatePart& part, bool tiered) {
  // TrimLeft takes off the padding of the mask, which would leave a gap inside the label: 60006
  // tenths read "6,000.6".
  std::string label = "  " + TrimLeft(FormatNumber(part.miles, 10, "###,###.#")) + " mi at " +
                      RateText(part.rate) + " cents, ";
  if (tiered) label += part.beyondTier ? "beyond 15,000, " : "first 15,000, ";
  return label + MonthSpan(part);
}

// One part beyond the tier makes the whole year tiered, so that the parts below it get their
// "first 15,000" as well.
bool Tiered(const BusinessUseYear& year) {
  for (const RatePart& part : year.rateParts)
    if (part.beyondTier) return true;
  return false;
}

// The lines in the vehicle's distance unit ("Business miles", "Business km").
void PrintMileageLines(ReportWriter& out, const BusinessUseYear& year, std::string_view distance) {
  const std::string unit = " " + std::string(distance);
  PrintLine(out, Indented("Form 4562, Part V, Section B"));
  PrintLine(out, FigureLine("  Line 30  Business" + unit, Distance(year.businessMiles)));
  PrintLine(out, FigureLine("  Line 31  Commuting" + unit, Distance(year.commutingMiles)));
  PrintLine(out, FigureLine("  Line 32  Other personal" + unit, Distance(year.otherMiles)));
  if (year.unclassifiedMiles > 0)
    PrintLine(out, FigureLine("             of them in no mileage class", Distance(year.unclassifiedMiles)));
  PrintLine(out, FigureLine("  Line 33  Total" + unit, Distance(year.totalMiles)));
}

// When larger names neither method, as with equal totals, neither total gets the mark.
std::string_view LargerMark(const BusinessUseYear& year, LargerMethod method) {
  return year.larger == method ? "  the larger" : "";
}

void PrintStandardMileage(ReportWriter& out, const BusinessUseYear& year) {
  PrintLine(out, Indented("Standard mileage method"));
  const bool tiered = Tiered(year);
  // A year without rate parts still gets an item line, with a zero amount, above its total.
  if (year.rateParts.empty()) PrintLine(out, FigureLine("  No business miles", Money(0)));
  for (const RatePart& part : year.rateParts)
    PrintLine(out, FigureLine(RatePartLabel(part, tiered), Money(part.amount)));
  if (year.rateAfterTable)
    PrintLine(out, Indented("  (the rate of " + std::to_string(LastMileageRateYear()) +
                            ", the last the program holds)"));
  // The full amount stands inside the label, trimmed of its padding; the figure column holds the
  // business share alone.
  PrintLine(out,
            FigureLine("  Business share of " + TrimLeft(Money(year.addedExpenses)) + " parking and tolls",
                       Money(year.addedShare)));
  PrintLine(out, FigureLine("  Total", Money(year.standardMileage),
                            LargerMark(year, LargerMethod::StandardMileage)));
}

void PrintActualExpense(ReportWriter& out, const BusinessUseYear& year) {
  PrintLine(out, Indented("Actual-expense method"));
  PrintLine(out, FigureLine("  Business share of " + TrimLeft(Money(year.expenses)) + " expenses",
                            Money(year.expenseShare)));
  // The remark goes behind the figure, past column 65, so that it cannot push the figure out of
  // its column.
  PrintLine(out, FigureLine("  Business share of " + TrimLeft(Money(year.depreciation)) + " depreciation",
                            Money(year.depreciationShare), year.depreciationLimited ? "  at its limit" : ""));
  PrintLine(out,
            FigureLine("  Total", Money(year.actualExpense), LargerMark(year, LargerMethod::ActualExpense)));
}

// Each case takes the smaller total from the larger, so the difference is positive as long as
// larger agrees with the two totals: 351035 less 300000 cents reads "510.35".
std::string LargerSentence(const BusinessUseYear& year) {
  switch (year.larger) {
    case LargerMethod::StandardMileage:
      return "The standard mileage method is the larger, by " +
             TrimLeft(Money(year.standardMileage - year.actualExpense)) + ".";
    case LargerMethod::ActualExpense:
      return "The actual-expense method is the larger, by " +
             TrimLeft(Money(year.actualExpense - year.standardMileage)) + ".";
    default: return "The two methods come to the same amount.";
  }
}

// A vehicle in other units has its lines and its share, and in the place of
// the methods the sentence that says why there are none.
void PrintYear(ReportWriter& out, const BusinessUseYear& year, bool methods, std::string_view distance) {
  const std::string title = "Tax year " + std::to_string(year.year) + ", January to December";
  PrintLine(out, Indented(title));
  // The rule takes its length from the title: 34 dashes for a year of four digits.
  PrintLine(out, Indented(std::string(title.size(), '-')));
  PrintMileageLines(out, year, distance);
  // Without a share neither method has anything to work on, so the year ends here, before
  // shareTenths is read. The mileage lines are already printed.
  if (!year.hasShare) {
    PrintLine(out, Indented("No mileage class holds any of this year's " + std::string(distance) +
                            ": nothing tells the"));
    PrintLine(out, Indented("business " + std::string(distance) + " from the rest, so there is no share" +
                            (methods ? " and no method." : ".")));
    return;
  }
  // Four blanks and the five characters of the mask make 9, so the percent sign falls in column
  // 65, under the last digit of the amounts. A share of 625 tenths reads "62.5%".
  PrintLine(out, FigureLine("Business-use share", "    " + FormatNumber(year.shareTenths, 10, "###.#"), "%"));
  PrintEmptyLine(out);
  // The share needs no rates or money, so it is printed for vehicles in other units too; only the
  // methods are left out.
  if (!methods) {
    PrintLine(out, Indented(kMethodsNeedUsUnitsText));
    return;
  }
  PrintStandardMileage(out, year);
  PrintActualExpense(out, year);
  PrintLine(out, Indented(LargerSentence(year)));
}

// "Added to the standard mileage: Parking Fees, Tolls", wrapped to the
// page, "none" for no category.
void PrintCategoryList(ReportWriter& out, std::string_view lead, const VehicleData& vehicle,
                       const std::vector<int>& categories) {
  std::string line = Indented(lead);
  if (categories.empty()) line += " none";
  for (std::size_t i = 0; i < categories.size(); ++i) {
    // Category numbers count from 1 and the names from 0, so a number must lie between 1 and the
    // size of categoryNames.
    std::string name = vehicle.categoryNames[static_cast<std::size_t>(categories[i] - 1)].Text();
    // The comma joins the name before the width is tested, so it counts towards the line and
    // cannot start the next one.
    if (i + 1 < categories.size()) name += ",";
    // The 1 is the blank before the name. After 68 characters a name of 5 still fits, at exactly
    // 74, and one of 6 goes to a new line. A name too long for any line is printed whole.
    if (line.size() + 1 + name.size() > kListWidth) {
      PrintLine(out, line);
      line = std::string(kIndent + 2, ' ');
    } else {
      line += ' ';
    }
    line += name;
  }
  // The loop prints a line only when the next name does not fit, so the last one is still waiting
  // here.
  PrintLine(out, line);
}

void PrintNotes(ReportWriter& out, const BusinessUse& use, const VehicleData& vehicle) {
  PrintCategoryList(out, "Left out of the actual expenses:", vehicle, use.excludedCategories);
  PrintCategoryList(out, "Added to the standard mileage:", vehicle, use.addedCategories);
  PrintEmptyLine(out);
  // These lines carry their indent in the text and must not go through Indented.
  for (std::string_view line : kNotice) PrintLine(out, line);
}

}  // namespace

ReportText BusinessUseSummary(const ReportRequest& request) {
  ReportWriter out(request);
  const VehicleData& vehicle = request.vehicle;
  const ReportRange range = request.range;
  const BusinessUse use = ComputeBusinessUse(vehicle, range.first, range.last);
  const std::string_view distance = NamesOf(vehicle.units).distanceLower;
  const int years = static_cast<int>(use.years.size());
  // Only the methods have amounts, and a code names their currency.
  const std::string title = use.methods ? WithCurrency(kBusinessUseSummaryTitle, vehicle.units)
                                        : std::string(kBusinessUseSummaryTitle);
  // Rounds up: 4 years take 2 pages and 5 take 3. No years still make one page, which carries the
  // heading and the closing text.
  const int pages = years == 0 ? 1 : (years + kYearsPerPage - 1) / kYearsPerPage;
  for (int page = 1; page <= pages; ++page) {
    PrintPageHeading(out, page, pages, title, range.first, range.last);
    // The index runs on across the pages: of 5 years, page 2 prints numbers 2 and 3, and page 3
    // only number 4, where min stops it.
    for (int i = (page - 1) * kYearsPerPage; i < std::min(years, page * kYearsPerPage); ++i) {
      // Sets an empty line between the two years of a page, but none under the heading.
      if (i % kYearsPerPage != 0) PrintEmptyLine(out);
      PrintYear(out, use.years[static_cast<std::size_t>(i)], use.methods, distance);
      // An abort leaves at once, without the notes or the form feed. The text is moved out of the
      // writer, so out must not be used afterwards.
      if (ReportAborted(out)) return std::move(out).Text();
    }
    // The lists and the notice are about the methods, which a vehicle in
    // other units has none of: each year says so, or without a year the
    // page.
    if (page == pages && (use.methods || years == 0)) {
      PrintEmptyLine(out);
      if (use.methods)
        PrintNotes(out, use, vehicle);
      else
        PrintLine(out, Indented(kMethodsNeedUsUnitsText));
    }
    // Closes each finished page, the last one included.
    PrintFormFeed(out);
    if (ReportAborted(out)) return std::move(out).Text();
  }
  return std::move(out).Text();
}

}  // namespace vantrell
