#pragma once
// Shared pieces of the summary report tests: an App printing to a scratch
// file, the printed text cut into lines, and expected lines laid out by
// column.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/app.h"
#include "files/vehicle_file_harness.h"
#include "printing/print_job.h"
#include "report/report_kinds.h"
#include "screen/colour_scheme.h"
#include "support/app_harness.h"
#include "terminal/us_keyboard.h"
#include "vehicle/recompute.h"

namespace vantrell::test_support {

inline constexpr char kFormFeed[] = "\f";

// Printed text as lines without their CR LF; a form feed is an entry of its
// own. Text left without a line end is kept with a marker so a test sees it.
inline std::vector<std::string> PrintedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\f') {
      if (!current.empty()) lines.push_back("<no line end>" + std::exchange(current, {}));
      lines.emplace_back(kFormFeed);
    } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(std::exchange(current, {}));
      ++i;
    } else {
      current += ch;
    }
  }
  if (!current.empty()) lines.push_back("<no line end>" + current);
  return lines;
}

// A text placed on a line: at a first column, or ending at a last column.
struct Piece {
  int column;
  std::string text;
};
inline Piece EndingAt(int lastColumn, const std::string& text) {
  return Piece{lastColumn - static_cast<int>(text.size()) + 1, text};
}

// A line of exactly width characters holding the pieces, blanks elsewhere.
inline std::string Laid(int width, const std::vector<Piece>& pieces) {
  std::string line(static_cast<std::size_t>(width), ' ');
  for (const Piece& p : pieces) line.replace(static_cast<std::size_t>(p.column - 1), p.text.size(), p.text);
  return line;
}

// A line holding the pieces and nothing after the last.
inline std::string Laid(const std::vector<Piece>& pieces) {
  int width = 0;
  for (const Piece& p : pieces) width = std::max(width, p.column - 1 + static_cast<int>(p.text.size()));
  return Laid(width, pieces);
}

inline std::string Centred(const std::string& text) {
  return std::string((80 - text.size()) / 2, ' ') + text;
}

// Stands for the day's date ("22-Dec-26") in an expected heading line.
inline constexpr char kDateMark[] = "?????????";

// The heading of a one-page report: the date and page line, the title, the
// description and, when range is not empty, the range line.
inline std::vector<std::string> OnePageHeading(const std::string& title, const std::string& description,
                                               // clang-format off
                                               const std::string& range) {
  std::vector<std::string> lines = {"", "", kDateMark + std::string(59, ' ') + "P.  1 of  1",
                                    "", "", "", "", Centred(title), "", Centred(description)};
  if (!range.empty()) lines.push_back(Centred(range));
  lines.insert(lines.end(), {"", ""});
  return lines;
}
// clang-format on

// Compares printed lines with the expected ones line by line, so that a
// failure names each line that differs. Where the expected line starts with
// kDateMark, the printed one must start with a date of that width.
inline void ExpectLines(const std::vector<std::string>& expected, const std::vector<std::string>& printed,
                        // clang-format off
                        const std::string& name) {
  const std::size_t n = std::min(expected.size(), printed.size());
  const std::string mark = kDateMark;
  for (std::size_t i = 0; i < n; ++i) {
    if (expected[i].starts_with(mark)) {
      const std::string& line = printed[i];
      EXPECT_TRUE(line.size() > mark.size() && line[2] == '-' && line[6] == '-') << name << ": line " << i + 1 << ": " << line;
      EXPECT_EQ(line.substr(std::min(line.size(), mark.size())), expected[i].substr(mark.size()))
          << name << ": line " << i + 1;
    } else {
      EXPECT_EQ(printed[i], expected[i]) << name << ": line " << i + 1;
    }
  }
  EXPECT_EQ(printed.size(), expected.size()) << name << ": number of lines";
}
// clang-format on

// A vehicle with its default categories and the given description, printing
// to a file of a scratch directory; keys are queued on the terminal.
class SummaryReportTest : public AppTest {
 protected:
  SummaryReportTest() {
    // A report shows a frame at its looks for Esc; the tests that look at
    // them keep them themselves.
    terminal.keepFrames = false;
    InitNewVehicle(app.vehicle);
    app.vehicle.description = "Family wagon";
    app.vehicle.fileLoaded = true;
    app.printerFile = PrinterFile().string();
    // Every check for Esc looks at the keyboard, so that a test can put its
    // keys at the checks it means.
    app.keyLookInterval = std::chrono::milliseconds(0);
  }
  std::filesystem::path PrinterFile() const { return scratch.path() / "printer.txt"; }
  // Everything the printer got, cut into lines.
  std::vector<std::string> Printed() const {
    std::ifstream in(PrinterFile(), std::ios::binary);
    return PrintedLines(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  bool PrinterFileExists() const { return std::filesystem::exists(PrinterFile()); }

  // Esc pressed while the report prints, after keysBeforeEsc other keys at
  // the checks before it, and how many lines of the whole report stand in
  // the printer's file by then.
  struct StopCase {
    const char* name;
    int keysBeforeEsc;
    std::size_t linesPrinted;
  };
  // Prints the report of that kind, answering P at the ready prompt, with
  // the stop's keys at the checks for Esc; expects the first lines of whole
  // and every key taken.
  void ExpectStoppedAt(std::string_view kind, const StopCase& stop, const std::vector<std::string>& whole) {
    std::filesystem::remove(PrinterFile());
    terminal.Type("P");  // at the ready prompt; the rest while printing
    for (int i = 0; i < stop.keysBeforeEsc; ++i) terminal.pollKeys.push_back(KeyForCharacter('x'));
    terminal.pollKeys.push_back(Key{27, ScanCode::Esc});
    PrintReport(app, ReportKindNamed(kind), true);
    ExpectLines({whole.begin(), whole.begin() + static_cast<long>(stop.linesPrinted)}, Printed(), stop.name);
    EXPECT_TRUE(terminal.keys.empty()) << stop.name;
    EXPECT_TRUE(terminal.pollKeys.empty()) << stop.name;
  }

  ScratchDirectory scratch;
};

}  // namespace vantrell::test_support
