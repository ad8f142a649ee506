#pragma once
#include <cstdint>
#include <string>

#include "context/app.h"

namespace vantrell {

// The sentence in row 1 of the description screen that names the file and
// the months it holds data for.
std::string FileSentence(const VehicleData& vehicle);

// The description screen: edits the vehicle's description and returns the
// key that ended it (Esc, Enter or F10). Esc puts the old description back.
ScanCode DescriptionScreen(App& app);

}  // namespace vantrell
