#pragma once
#include <string_view>

#include "context/app.h"
#include "files/fleet_page.h"

namespace vantrell {

// "Load or Create a file": asks before abandoning unsaved changes, lets the
// user choose a file, then loads it or, for a new name, offers to create an
// empty vehicle and asks for its description. F6 on the file screen
// compares the vehicles of its directory; printFleet prints that comparison.
void LoadOrCreateCommand(App& app, const FleetPrint& printFleet = {});

// Opens the vehicle file that path (UTF-8, as on the command line, with or
// without a directory, ending in the extension) names, as though it had been
// chosen on the file screen: the offer of a recovery copy, the load, or the
// question whether to create it. A name the file screen could not take, or a
// directory that does not exist, is explained in a box and nothing changes.
void LoadOrCreateNamedFile(App& app, std::string_view path);

// "Save this file": lets the user choose the name to save under, asks
// before replacing an existing file, and writes the vehicle.
void SaveCommand(App& app);

}  // namespace vantrell
