#include "figures/mileage_rates.h"

#include <iterator>

namespace vantrell {

namespace {

// The IRS standard mileage rates for business use of a car, by the month
// each took effect, in tenths of a cent per mile; before 1990 the first rate
// is for the first 15,000 business miles of the tax year and the second for
// the rest (10 cents to 1979, 11 cents from 1980 to 1989).
//
// Each row comes from the Revenue Procedure, Notice or Announcement that
// set it, and the IRS news release where one was found. Rows marked "not
// seen" agree with the IRS's own table of past rates as quoted by several
// secondary pages, but their primary text was not read; they are the first
// to check against an IRS source.
// - 1975-1976: Rev. Proc. 74-23 (1974-2 C.B. 476), named as the base in
//   Rev. Procs. 77-40 and 80-7; figures not seen in a primary text.
// - 1977: Rev. Proc. 77-40 (1977-2 C.B. 574, IR-1893); 1978: inferred, 77-40
//   still in force until Rev. Proc. 80-7.
// - 1979: Rev. Proc. 80-7 (1980-1 C.B. 590), "increased standard mileage
//   rates"; 18.5 and 10 not seen in a stored page.
// - 1980: Rev. Proc. 80-32 (1980-2 C.B. 767); 1981: inferred, Rev. Proc.
//   81-54 changed only other text; 1982: inferred, Rev. Proc. 82-61.
// - 1983: Rev. Proc. 83-74 (1983-2 C.B. 593); 1984: inferred, Rev. Proc.
//   84-72 left the rate as 83-74 set it.
// - 1985: Rev. Proc. 85-49 (1985-2 C.B. 716); 1986: Rev. Proc. 86-38
//   (1986-2 C.B. 701), no change.
// - 1987: Rev. Proc. 87-49 (1987-2 C.B. 646); 1988: Rev. Proc. 88-52, as
//   reported by the Los Angeles Times (1988-10-26); 1989: Rev. Proc. 89-62,
//   IR-89-129.
// - 1990: Rev. Proc. 89-66 (1989-2 C.B. 792), confirmed by IR-90-151;
//   1991: Rev. Proc. 90-59, IR-90-151.
// - 1992: Rev. Proc. 91-67, partly seen; 1993: Rev. Proc. 92-104, partly
//   seen (Orlando Sentinel, 1993-04-01).
// - 1994-1996: Rev. Procs. 93-51, 94-73, 95-54, not seen in a primary text.
// - 1997: Rev. Proc. 96-63 (1996-2 C.B. 420); 1998: Rev. Proc. 97-58
//   (1997-2 C.B. 587); 1999: Rev. Proc. 98-63 (1998-2 C.B. 818).
// - April 1999: Announcement 99-7 (1999-1 C.B. 306; also 64 FR 15630).
// - 2000: Rev. Proc. 99-38; 2001: Rev. Proc. 2000-48; 2002: Rev. Proc.
//   2001-54, IR-2001-106; 2003: Rev. Proc. 2002-61; 2004: Rev. Proc.
//   2003-76, IR-2003-121; 2005: Rev. Proc. 2004-64, IR-2004-139.
// - September 2005: Announcement 2005-71, IR-2005-99.
// - 2006: Rev. Proc. 2005-78, IR-2005-138; 2007: Rev. Proc. 2006-49,
//   IR-2006-168; 2008: Rev. Proc. 2007-70, IR-2007-192.
// - July 2008: Announcement 2008-63, IR-2008-82.
// - 2009: IR-2008-131 (Rev. Proc. 2008-72 not seen); 2010: IR-2009-111
//   (Rev. Proc. 2009-54 not seen); 2011: Rev. Proc. 2010-51, IR-2010-119.
// - July 2011: IR-2011-69 (Announcement 2011-40 not seen).
// - 2012: Notice 2012-1; 2013: Notice 2012-72, IR-2012-95; 2014: Notice
//   2013-80, IR-2013-95; 2015: Notice 2014-79, IR-2014-114; 2016: Notice
//   2016-1; 2017: Notice 2016-79; 2018: Notice 2018-03.
// - 2019-2022: Notices 2019-02, 2020-05, 2021-02, 2022-03 (not seen; the
//   rates seen in copies of the IRS table and reports).
// - July 2022: Announcement 2022-13, IR-2022-124 (not seen; rate and date in
//   several reports).
// - 2023: Notice 2023-03, IR-2022-234 (not seen); 2024: Notice 2024-08,
//   IR-2023-239; 2025: Notice 2025-5, IR-2024-312; 2026: Notice 2026-10,
//   IR-2025-128 (2025-12-29).
// A secondary table's change to 76 cents from July 2026 is in no IRS text
// found, and is not here.
//
// The IRS publishes the next year's rate each December: add its row at the
// end. The help page of the business-use page, the README and the manual
// name the last year.
// clang-format off
constexpr MileageRate kMileageRates[] = {
    {1975,  1,  150, 100},
    {1976,  1,  150, 100},
    {1977,  1,  170, 100},
    {1978,  1,  170, 100},
    {1979,  1,  185, 100},
    {1980,  1,  200, 110},
    {1981,  1,  200, 110},
    {1982,  1,  200, 110},
    {1983,  1,  205, 110},
    {1984,  1,  205, 110},
    {1985,  1,  210, 110},
    {1986,  1,  210, 110},
    {1987,  1,  225, 110},
    {1988,  1,  240, 110},
    {1989,  1,  255, 110},
    {1990,  1,  260,   0},
    {1991,  1,  275,   0},
    {1992,  1,  280,   0},
    {1993,  1,  280,   0},
    {1994,  1,  290,   0},
    {1995,  1,  300,   0},
    {1996,  1,  310,   0},
    {1997,  1,  315,   0},
    {1998,  1,  325,   0},
    {1999,  1,  325,   0},
    {1999,  4,  310,   0},
    {2000,  1,  325,   0},
    {2001,  1,  345,   0},
    {2002,  1,  365,   0},
    {2003,  1,  360,   0},
    {2004,  1,  375,   0},
    {2005,  1,  405,   0},
    {2005,  9,  485,   0},
    {2006,  1,  445,   0},
    {2007,  1,  485,   0},
    {2008,  1,  505,   0},
    {2008,  7,  585,   0},
    {2009,  1,  550,   0},
    {2010,  1,  500,   0},
    {2011,  1,  510,   0},
    {2011,  7,  555,   0},
    {2012,  1,  555,   0},
    {2013,  1,  565,   0},
    {2014,  1,  560,   0},
    {2015,  1,  575,   0},
    {2016,  1,  540,   0},
    {2017,  1,  535,   0},
    {2018,  1,  545,   0},
    {2019,  1,  580,   0},
    {2020,  1,  575,   0},
    {2021,  1,  560,   0},
    {2022,  1,  585,   0},
    {2022,  7,  625,   0},
    {2023,  1,  655,   0},
    {2024,  1,  670,   0},
    {2025,  1,  700,   0},
    {2026,  1,  725,   0},
};
// clang-format on

// The look-up walks back from the end, so the rows must stand in order, and
// the first must cover the first month of the calendar.
constexpr bool RowsInOrderFromTheFirstMonth() {
  if (kMileageRates[0].year != kFirstYear || kMileageRates[0].month != 1) return false;
  for (std::size_t i = 1; i < std::size(kMileageRates); ++i) {
    const MileageRate& before = kMileageRates[i - 1];
    const MileageRate& row = kMileageRates[i];
    if (row.month < 1 || row.month > 12) return false;
    if (row.year * 12 + row.month <= before.year * 12 + before.month) return false;
  }
  return true;
}
static_assert(RowsInOrderFromTheFirstMonth(), "rows in order of their months, from January 1975");

}  // namespace

std::span<const MileageRate> MileageRates() { return kMileageRates; }

const MileageRate& MileageRateFor(MonthIndex m) {
  for (std::size_t i = std::size(kMileageRates); i-- > 1;)
    if (kMileageRates[i].From() <= m) return kMileageRates[i];
  return kMileageRates[0];
}

int LastMileageRateYear() { return std::end(kMileageRates)[-1].year; }

std::string RateText(std::int32_t rate) {
  std::string text = std::to_string(rate / 10);
  if (rate % 10 != 0) {
    text += '.';
    text += std::to_string(rate % 10);
  }
  return text;
}

}  // namespace vantrell
