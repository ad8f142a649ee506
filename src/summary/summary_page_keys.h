#pragma once
#include <cstdint>
#include <functional>

#include "context/app.h"

namespace vantrell {

// Prints a page's summary report over the summary range as it stands, without
// asking for a range.
using SummaryPrint = std::function<void(App&)>;

// A page's own keys beyond the shared ones (the expense list's scrolling).
using SummaryPageKey = std::function<void(ScanCode scanCode)>;

// The key loop the fuel and the expense pages share: F1 shows the summary
// help page, F5 prints, a key of kSummaryExitKeys ends the loop and is
// returned, every other key goes to ownKey (which may ignore it).
ScanCode ReadSummaryPageKeys(App& app, const SummaryPrint& print, const SummaryPageKey& ownKey);

}  // namespace vantrell
