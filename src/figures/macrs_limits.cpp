#include "figures/macrs_limits.h"

#include <cstddef>
#include <iterator>

namespace vantrell {

namespace {

// Limits of one year of placing in service, in whole dollars, as published.
struct YearLimits {
  int year;
  std::int32_t firstYear;
  std::int32_t secondYear;
  std::int32_t thirdYear;
  std::int32_t laterYears;
};

// US federal depreciation limits for passenger automobiles (Internal Revenue
// Code section 280F(a)) by the calendar year the car was placed in service,
// without bonus depreciation (the section 168(k) special allowance): a
// straight-line schedule with no special allowance is held against these.
// Trucks and vans had limits of their own from 2003 to 2017, not held here;
// from 2018 they share these.
//
// Read from the IRS tables of each year (Publications 946 and 553, the
// instructions for Form 2106, the yearly Revenue Procedures), as quoted by:
// - 1987-1999: Tax Facts question 726 (thinkadvisor.com, 2024), later-year
//   amounts cross-checked against Publication 946 (2000, 2001) and the
//   Form 2106 instructions (2003);
// - 2000-2001: IRS Publication 946 (2000, 2001);
// - 2002: Rev. Proc. 2002-14 (automotive-fleet.com);
// - 2003-2008: fkco.com, "Maximum Deduction for Automobile Placed in
//   Service"; Publication 946 (2010); Rev. Procs. 2003-75, 2004-20, 2005-13,
//   2006-18, 2007-30, 2008-22;
// - 2009-2017: Journal of Accountancy (2009, 2010, 2015); Rev. Proc. 2011-21;
//   Bradford Tax Institute (2011, 2012); The Tax Adviser (2014, 2017); RSM
//   (2014); Grant Thornton (2015); Hogan Taylor (2016, Rev. Proc. 2016-23);
//   Crowe (2017, Rev. Proc. 2017-29);
// - 2018-2026: RSM (2018, 2020, 2023; Rev. Procs. 2018-25, 2020-37,
//   2023-14); Current Federal Tax Developments (2019, 2021, 2025); Journal of
//   Accountancy (2021); TSCPA (2022, 2023, 2025; Rev. Procs. 2022-17,
//   2025-16); The Tax Adviser (2024, Rev. Proc. 2024-13); Eide Bailly (2026,
//   one source only, tables headed Rev. Proc. 2026-15).
// Where sources disagreed (2012, 2018, 2019, 2024) the figure of the year's
// Revenue Procedure and of most sources was taken.
//
// The IRS publishes a new year each spring: add its row at the end. The help
// page about the depreciation summary (screen 31), the README and the manual
// name the last year; a test fails until the help page follows the table.
// clang-format off
constexpr YearLimits kLimitsByYear[] = {
    {1987, 2560, 4100, 2450, 1475},
    {1988, 2560, 4100, 2450, 1475},
    {1989, 2660, 4200, 2550, 1475},
    {1990, 2660, 4200, 2550, 1475},
    {1991, 2660, 4300, 2550, 1575},
    {1992, 2760, 4400, 2650, 1575},
    {1993, 2860, 4600, 2750, 1675},
    {1994, 2960, 4700, 2850, 1675},
    {1995, 3060, 4900, 2950, 1775},
    {1996, 3060, 4900, 2950, 1775},
    {1997, 3160, 5000, 3050, 1775},
    {1998, 3160, 5000, 2950, 1775},
    {1999, 3060, 5000, 2950, 1775},
    {2000, 3060, 4900, 2950, 1775},
    {2001, 3060, 4900, 2950, 1775},
    {2002, 3060, 4900, 2950, 1775},
    {2003, 3060, 4900, 2950, 1775},
    {2004, 2960, 4800, 2850, 1675},
    {2005, 2960, 4700, 2850, 1675},
    {2006, 2960, 4800, 2850, 1775},
    {2007, 3060, 4900, 2850, 1775},
    {2008, 2960, 4800, 2850, 1775},
    {2009, 2960, 4800, 2850, 1775},
    {2010, 3060, 4900, 2950, 1775},
    {2011, 3060, 4900, 2950, 1775},
    {2012, 3160, 5100, 3050, 1875},
    {2013, 3160, 5100, 3050, 1875},
    {2014, 3160, 5100, 3050, 1875},
    {2015, 3160, 5100, 3050, 1875},
    {2016, 3160, 5100, 3050, 1875},
    {2017, 3160, 5100, 3050, 1875},
    {2018, 10000, 16000, 9600, 5760},
    {2019, 10100, 16100, 9700, 5760},
    {2020, 10100, 16100, 9700, 5760},
    {2021, 10200, 16400, 9800, 5860},
    {2022, 11200, 18000, 10800, 6460},
    {2023, 12200, 19500, 11700, 6960},
    {2024, 12400, 19800, 11900, 7160},
    {2025, 12200, 19600, 11800, 7060},
    {2026, 12300, 19800, 11900, 7160},
};
// clang-format on

// The look-up indexes the table by year, so every year must have its row.
constexpr bool YearsRunOnWithoutGaps() {
  int expected = kFirstMacrsYear;
  for (const YearLimits& row : kLimitsByYear)
    if (row.year != expected++) return false;
  return true;
}
static_assert(YearsRunOnWithoutGaps(), "one row per year from 1987, in order");

}  // namespace

int LastMacrsYear() { return std::end(kLimitsByYear)[-1].year; }

std::optional<std::int32_t> MacrsLimit(int yearPlacedInService, int yearOfService) {
  if (yearPlacedInService < kFirstMacrsYear || yearOfService < 1) return std::nullopt;
  const int lastIndex = static_cast<int>(std::size(kLimitsByYear)) - 1;
  const int index = yearPlacedInService - kFirstMacrsYear;
  const YearLimits& row = kLimitsByYear[static_cast<std::size_t>(index < lastIndex ? index : lastIndex)];
  std::int32_t dollars = row.laterYears;
  if (yearOfService == 1)
    dollars = row.firstYear;
  else if (yearOfService == 2)
    dollars = row.secondYear;
  else if (yearOfService == 3)
    dollars = row.thirdYear;
  return dollars * 100;
}

}  // namespace vantrell
