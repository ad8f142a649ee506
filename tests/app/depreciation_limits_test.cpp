// The luxury-car limits as a user meets them: price and purchase date typed
// on the background form, F6 to the schedule, F5 to the printer.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "app/loaded_vehicle_harness.h"
#include "app/start_up.h"
#include "support/scratch_directory.h"
#include "support/screen_text.h"
#include "terminal/key.h"

namespace vantrell {
namespace {

using test_support::RowText;

// limits[i] belongs to the row for year + i: the March 1990 case expects no comment for 1990 and
// 1991, then 2,550 for 1992.
struct Case {
  const char* name;
  const char* price;                  // as typed
  int year;                           // of purchase
  int month;                          // of purchase, 1 is January
  std::array<const char*, 6> limits;  // shown on each year's row; "" for none
};

// clang-format off
const Case kCases[] = {
    {"December 1986: nothing flagged", "20000", 1986, 12, {"", "", "", "", "", ""}},
    {"January 1987: the figures of old", "20000", 1987, 1, {"", "", "2,450", "1,475", "1,475", "1,475"}},
    {"March 1990: against the 1990 figures", "20000", 1990, 3, {"", "", "2,550", "1,475", "1,475", "1,475"}},
    {"December 2014: the last month of the old calendar", "20000", 2014, 12,
     {"", "", "3,050", "1,875", "1,875", "1,875"}},
    {"2018: under the first two limits, over the later ones", "60000", 2018, 5,
     {"", "", "9,600", "5,760", "5,760", "5,760"}},
    {"2026: every year over, five-digit limits whole", "150000", 2026, 12,
     {"12,300", "19,800", "11,900", "7,160", "7,160", "7,160"}},
    {"2031: the table's last year holds", "150000", 2031, 1,
     {"12,300", "19,800", "11,900", "7,160", "7,160", "7,160"}},
    {"2070: rows past the calendar's end, still the last year's limits", "150000", 2070, 6,
     {"12,300", "19,800", "11,900", "7,160", "7,160", "7,160"}},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The base's SetUp starts the program with "nt", so no title screen comes first and the first key
// typed goes to the main menu.
class DepreciationLimitsTest : public test_support::LoadedVehicleTest,
                               public ::testing::WithParamInterface<Case> {
 protected:
  // Binary mode keeps each "\r\n" as written, which the line searches in the test rely on.
  // app.printerFile must be set before this is called, as it is dereferenced unchecked.
  std::string Printed() const {
    std::ifstream in(*app.printerFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  test_support::ScratchDirectory scratch;
};

TEST_P(DepreciationLimitsTest, PageAndPaperShowTheLimitsOfTheYearOfPurchase) {
  const Case& c = GetParam();
  app.printerFile = (scratch.path() / "printer.txt").string();
  terminal.Type("E\r");  // main menu
  terminal.Type("B\r");  // submenu: the background form, price first
  terminal.Type(c.price);
  terminal.Type("\t");  // the date, on its month part at January 1975
  // The form opens on January 1975 and each Up adds one, so March 1990 takes 2 presses here and 15
  // on the year.
  for (int m = 1; m < c.month; ++m) terminal.PressScan(ScanCode::Up);
  terminal.PressScan(ScanCode::Right);
  for (int y = kFirstYear; y < c.year; ++y) terminal.PressScan(ScanCode::Up);
  terminal.PressScan(ScanCode::F6);  // keeps the date and shows the schedule
  // No key has been read yet, so the count of queued keys is the 0-based index of the next one,
  // F5. FrameAtKey(pageKey) is therefore the schedule as it stood when F5 was asked for.
  const std::size_t pageKey = terminal.keys.size();
  terminal.PressScan(ScanCode::F5);
  terminal.Type("P");
  terminal.PressScan(ScanCode::F10);
  terminal.Type("R\rY");  // leaves, abandoning the unsaved price
  RunApplication(app);
  // Keys left over mean the script went astray, and the frame picked by index below would be the
  // wrong page.
  ASSERT_TRUE(terminal.keys.empty());

  const Screen& page = FrameAtKey(pageKey);
  ASSERT_TRUE(test_support::ScreenContains(page, "Depreciation Schedule"));
  const std::string printed = Printed();
  for (std::size_t i = 0; i < 6; ++i) {
    // The years stand on every second row, from row 10 to row 20.
    const int row = 10 + 2 * static_cast<int>(i);
    const std::string year = std::to_string(c.year + static_cast<int>(i));
    EXPECT_EQ(RowText(page, row, 6, 9), year);
    const std::string comment = RowText(page, row, 47, 77);
    const std::string expected = *c.limits[i] ? std::string("MACRS limit is $") + c.limits[i] : "";
    // Cuts the trailing blanks. On an all-blank field find_last_not_of returns npos, and npos + 1
    // wraps to 0, which gives the empty string expected for "".
    EXPECT_EQ(comment.substr(0, comment.find_last_not_of(' ') + 1), expected) << year;

    // The line break, the three blanks and the blank after it tie the match to a year at the start
    // of a line, not one elsewhere on the paper.
    const std::size_t line = printed.find("\r\n   " + year + " ");
    ASSERT_NE(line, std::string::npos) << year;
    const std::string printedLine = printed.substr(line + 2, printed.find("\r\n", line + 2) - line - 2);
    const std::size_t note = printedLine.find("     (*) ");
    // The marker is 9 characters long (five blanks, "(*)" and one blank), so the note's text
    // starts at note + 9.
    EXPECT_EQ(note == std::string::npos ? "" : printedLine.substr(note + 9), expected) << year;
  }
}

INSTANTIATE_TEST_SUITE_P(ByPurchase, DepreciationLimitsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // Test names must be unique and take no spaces or punctuation, so the
                           // case's own name cannot serve. December 2026 becomes
                           // Bought2026Month12; a second case for the same month would clash.
                           return "Bought" + std::to_string(param.param.year) + "Month" +
                                  std::to_string(param.param.month);
                         });

}  // namespace
}  // namespace vantrell
