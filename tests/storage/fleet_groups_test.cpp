/*
 * Checks how fleet files are grouped by their units and laid out as table lines. FleetGroupsOf
 * gathers the files that were read, and FleetLinesOf turns the groups into lines that refer back
 * by index; the FleetFile values are built in memory, with nothing on disk. With several groups
 * each one gets a heading and a total, and unread files come last. With at most one group the
 * lines are just the files in their own order.
 */
#include "storage/fleet_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

const VehicleUnits kMetric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};

FleetFile Read(const std::string& name, const VehicleUnits& units) {
  FleetFile file;
  file.name = name;
  file.series.units = units;
  return file;
}

FleetFile NotRead(const std::string& name) {
  FleetFile file;
  file.name = name;
  // The problem text is what marks the file as not read; Read leaves it empty.
  file.problem = "not a vehicle file, or a damaged one";
  return file;
}

std::string LinesText(const std::vector<FleetFile>& files, const std::vector<FleetLine>& lines) {
  std::string text;
  for (const FleetLine& line : lines) {
    if (!text.empty()) text += ' ';
    switch (line.kind) {
      case FleetLineKind::Heading: text += "heading" + std::to_string(line.index); break;
      case FleetLineKind::Total: text += "total" + std::to_string(line.index); break;
      // The index means two things: a group's number for headings and totals, and a position in
      // files here.
      case FleetLineKind::File: text += files[line.index].name; break;
    }
  }
  return text;
}

TEST(FleetGroups, FilesInTheSameUnitsGoTogetherAndOnlyTheyAreTotalled) {
  // A currency is a unit of its own: the same metric car in SEK is apart.
  VehicleUnits inKronor = kMetric;
  inKronor.currency = "SEK";
  const std::vector<FleetFile> files = {Read("A", {}),      Read("B", kMetric), NotRead("C"),
                                        Read("D", kMetric), Read("E", {}),      Read("F", inKronor)};
  // Groups come in the order their units first appear: A opens the default group, B the metric one
  // and F the one in SEK, and E joins A although D stands before it.
  const std::vector<FleetGroup> groups = FleetGroupsOf(files);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].units, VehicleUnits{});
  EXPECT_EQ(groups[0].files, (std::vector<std::size_t>{0, 4}));
  EXPECT_EQ(groups[1].units, kMetric);
  EXPECT_EQ(groups[1].files, (std::vector<std::size_t>{1, 3}));
  // The group holds pointers into files, so files must stay in place while the groups are in use.
  EXPECT_EQ(groups[1].series, (std::vector<const VehicleSeries*>{&files[1].series, &files[3].series}));
  EXPECT_EQ(groups[2].files, (std::vector<std::size_t>{5}));
  EXPECT_FALSE(OneSetOfUnits(groups));
  // Each group with its heading and total, then the file not read.
  EXPECT_EQ(LinesText(files, FleetLinesOf(files, groups)),
            "heading0 A E total0 heading1 B D total1 heading2 F total2 C");
}

TEST(FleetGroups, OneSetOfUnitsIsOneTableInTheFilesOrder) {
  struct Case {
    const char* name;
    std::vector<FleetFile> files;
    VehicleUnits units;
  };
  const Case cases[] = {
      {"default units", {Read("A", {}), NotRead("B"), Read("C", {})}, {}},
      {"all metric", {NotRead("A"), Read("B", kMetric), Read("C", kMetric)}, kMetric},
      {"none read", {NotRead("A")}, {}},
      {"no file", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<FleetGroup> groups = FleetGroupsOf(c.files);
    EXPECT_TRUE(OneSetOfUnits(groups)) << c.name;
    EXPECT_EQ(UnitsOfTheTable(groups), c.units) << c.name;
    const std::vector<FleetLine> lines = FleetLinesOf(c.files, groups);
    ASSERT_EQ(lines.size(), c.files.size()) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].kind, FleetLineKind::File) << c.name;
      EXPECT_EQ(lines[i].index, i) << c.name;
    }
  }
}

}  // namespace
}  // namespace vantrell
