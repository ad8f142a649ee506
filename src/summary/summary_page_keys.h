#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "context/app.h"
#include "ui/help_pager.h"

namespace vantrell {

// Prints a page's summary report over the summary range as it stands, without
// asking for a range.
using SummaryPrint = std::function<void(App&)>;

// A page's own keys beyond the shared ones (the expense list's scrolling).
using SummaryPageKey = std::function<void(ScanCode scanCode)>;

// The help of the summary screens, the last (or only) page of every summary
// page's help: centred with a shadow.
inline constexpr std::array<HelpPage, 1> kSummaryHelp{HelpPage{ScreenId::HelpSummaries, 0, 0, 1}};

// The key loop every summary page shares: F1 shows the page's help, F5
// prints, a key of kSummaryExitKeys ends the loop and is returned, every
// other key goes to ownKey (which may ignore it; empty for a page without
// keys of its own).
ScanCode ReadSummaryPageKeys(App& app, std::span<const HelpPage> help, const SummaryPrint& print,
                             const SummaryPageKey& ownKey);

}  // namespace vantrell
