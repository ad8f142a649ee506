#pragma once
#include "context/app.h"
#include "files/fleet_page.h"

namespace vantrell {

// Prints the Fleet Summary of the comparison the fleet page shows, over its
// range: the ready prompt, the "Printing" box while the text is made and
// delivered, Esc stopping it, the printer error boxes.
void PrintFleetSummary(App& app, const FleetView& view);

}  // namespace vantrell
