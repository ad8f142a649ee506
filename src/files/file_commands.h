#pragma once
#include "context/app.h"

namespace vantrell {

// "Load or Create a file": asks before abandoning unsaved changes, lets the
// user choose a file, then loads it or, for a new name, offers to create an
// empty vehicle and asks for its description.
void LoadOrCreateCommand(App& app);

// "Save this file": lets the user choose the name to save under, asks
// before replacing an existing file, and writes the vehicle.
void SaveCommand(App& app);

}  // namespace vantrell
