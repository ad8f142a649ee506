/*
 * Sorts the files read into groups of equal units and lays out the lines of the comparison from
 * them. Lines and groups refer to files by index or pointer, so the vector of files must stay
 * unchanged while they are in use.
 */
#include "storage/fleet_groups.h"

#include <algorithm>

namespace vantrell {

std::vector<FleetGroup> FleetGroupsOf(const std::vector<FleetFile>& files) {
  std::vector<FleetGroup> groups;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FleetFile& file = files[i];
    if (!file.Read()) continue;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&file](const FleetGroup& g) { return g.units == file.series.units; });
    // insert returns a fresh iterator, which holds even when the vector had to move its groups to
    // grow.
    if (group == groups.end()) group = groups.insert(groups.end(), FleetGroup{file.series.units, {}, {}});
    group->files.push_back(i);
    group->series.push_back(&file.series);
  }
  return groups;
}

std::vector<FleetLine> FleetLinesOf(const std::vector<FleetFile>& files,
                                    const std::vector<FleetGroup>& groups) {
  std::vector<FleetLine> lines;
  if (OneSetOfUnits(groups)) {
    for (std::size_t i = 0; i < files.size(); ++i) lines.push_back({FleetLineKind::File, i});
    return lines;
  }
  for (std::size_t g = 0; g < groups.size(); ++g) {
    lines.push_back({FleetLineKind::Heading, g});
    for (std::size_t file : groups[g].files) lines.push_back({FleetLineKind::File, file});
    lines.push_back({FleetLineKind::Total, g});
  }
  // Files that could not be read belong to no group, so the loop above has passed them over.
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i].Read()) lines.push_back({FleetLineKind::File, i});
  return lines;
}

}  // namespace vantrell
