// The commands' usage is put together from the list of commands: each
// one's forms under the first, then each one's summary beside its name,
// wrapped within 79 columns.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/command.h"

namespace vantrell {
namespace {

// Compares the whole usage text with one literal, then builds it again under a long program name
// to show that the forms shift with the name while the summaries keep their width. A change to a
// command's forms, summary or options in the list has to be repeated in the literal, spaces and
// line breaks included.
TEST(CommandUsageTest, FormsThenSummariesWrappedUnderTheirFirstWord) {
  // The forms line up under the first one: "Usage: " and "vantrell" and a space would be 16, but
  // the indent seen is 15 plus the form, since the 7 characters of "Usage: " and the 8 of the name
  // are followed by one space.
  EXPECT_EQ(
      CommandUsageText("vantrell"),
      "Usage: vantrell report KIND FILE.VTL [--from YYYY-MM] [--to YYYY-MM]\n"
      "               report fleet [--from YYYY-MM] [--to YYYY-MM] DIRECTORY|FILE.VTL...\n"
      "               chart MEASURE FILE.VTL [--from YYYY-MM] [--to YYYY-MM] [--svg]\n"
      "               export FILE.VTL [--from YYYY-MM] [--to YYYY-MM]\n"
      "               export --business-use FILE.VTL [--from YYYY-MM] [--to YYYY-MM]\n"
      "               export --vehicle FILE.VTL\n"
      "               export --fleet [--from YYYY-MM] [--to YYYY-MM] DIRECTORY|FILE.VTL...\n"
      "               import FILE.CSV FILE.VTL [--vehicle BACKGROUND.CSV] [--update]\n"
      "               import --format FORMAT FILE.CSV... FILE.VTL [--name NAME] [--update] [--dry-run]\n"
      "                      [--distance mi|km] [--volume us-gal|imp-gal|l] [--dates mdy|dmy|ymd]\n"
      "                      [--decimal-comma] [--currency CODE]\n"
      "\n"
      "  report   writes a printed report to standard output; KIND is fuel, expense,\n"
      "           fuel-summary, expense-summary, depreciation or business-use; fleet\n"
      "           compares every vehicle file of a directory, or the files given\n"
      "  chart    writes a chart by month, quarter or year as printed, or with --svg\n"
      "           as an SVG picture; MEASURE is cost, cost-per-mile, mpg (the fuel\n"
      "           economy) or miles, each in the vehicle's own units\n"
      "  export   writes the months as CSV, with --business-use the figures of each\n"
      "           whole year the range touches, with --vehicle the background, or with\n"
      "           --fleet the fleet summary\n"
      "  import   builds FILE.VTL from a months CSV (and a background CSV); with\n"
      "           --update, changes an existing FILE.VTL month by month\n"
      "  import --format  totals another tracker's export into the months of FILE.VTL;\n"
      "           FORMAT is auto, lubelogger, fuelly, acar, fuelio, drivvo,\n"
      "           spritmonitor or simplyauto; --name picks a vehicle, --dry-run\n"
      "           prints the months instead; --distance, --volume, --dates,\n"
      "           --decimal-comma and --currency say what the export does not; a new\n"
      "           FILE.VTL takes the export's units, an existing one has them\n"
      "           converted into its own\n"
      "  --from, --to  the first and last month; by default the months with data\n"
      "\n"
      "Exit status: 0 done, 1 a problem with a file or its data, 2 a usage error.\n");
  // The program's name, however long, moves only the forms.
  const std::string usage = CommandUsageText("/usr/local/bin/vantrell");
  EXPECT_TRUE(usage.starts_with("Usage: /usr/local/bin/vantrell report KIND"));
  // "Usage: " is 7 characters and /usr/local/bin/vantrell is 23, which gives the indent of 30.
  EXPECT_NE(usage.find("\n" + std::string(30, ' ') + "export --vehicle FILE.VTL\n"), std::string::npos);
  // A form's continuation line goes 7 further in, the length of "import " with its space, so it
  // stands under the word after the command's name.
  EXPECT_NE(usage.find("\n" + std::string(30, ' ') + "       [--decimal-comma] [--currency CODE]\n"),
            std::string::npos);
  // The blank line ends the forms, so only the text after it is measured. The forms are left out
  // because they may be wider: the first line of import --format is 80 characters before any
  // indent. Without a blank line substr would throw and the test would fail.
  std::istringstream lines(usage.substr(usage.find("\n\n")));
  // getline drops the line feed, so the 79 counts only what is printed on the line.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace vantrell
