#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "files/fleet_page.h"
#include "system/world.h"
#include "ui/console.h"

namespace vantrell {

// The file selection screen: asks for a directory and a file name, listing
// the vehicle files of the directory to choose from. directory (code page
// 437, ending in '/' once set) and name (at most 8 characters, no extension)
// change only when the screen ends with Enter; key is Enter or Esc. prompt
// is shown centred in row 1. The directory is searched through world.
//
// Given fleet (on the screens that load or create a file), F6 compares the
// vehicles of the directory (fleet_page.h); Enter there chooses that
// vehicle as though chosen here. Without it (the save screen) F6 beeps.
// The directory a typed path (code page 437) stands for: absolute, ending
// in '/'. A path that cannot be made absolute stays as typed.
std::string ExpandedDirectory(const std::string& typed);

void SelectFile(Console& console, const World& world, std::string& directory, std::string& name,
                ScanCode& key, std::string_view prompt, const FleetChoice* fleet = nullptr);

}  // namespace vantrell
