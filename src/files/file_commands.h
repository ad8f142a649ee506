#pragma once
#include "context/app.h"
#include "files/fleet_page.h"

namespace vantrell {

// "Load or Create a file": asks before abandoning unsaved changes, lets the
// user choose a file, then loads it or, for a new name, offers to create an
// empty vehicle and asks for its description. F6 on the file screen
// compares the vehicles of its directory; printFleet prints that comparison.
void LoadOrCreateCommand(App& app, const FleetPrint& printFleet = {});

// "Save this file": lets the user choose the name to save under, asks
// before replacing an existing file, and writes the vehicle.
void SaveCommand(App& app);

}  // namespace vantrell
