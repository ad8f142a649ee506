#include "summary/summary_page_keys.h"

#include "platform/key.h"
#include "summary/summary_pages.h"
#include "ui/help_pager.h"
#include "ui/keyboard.h"

namespace vantrell {

namespace {
}  // namespace

std::uint8_t ReadSummaryPageKeys(App& app, const SummaryPrint& print, const SummaryPageKey& ownKey) {
  for (;;) {
    const std::uint8_t scanCode = GetKey(app.console).scan;
    if (kSummaryExitKeys.Contains(scanCode)) return scanCode;
    if (scanCode == scan::F1) {
      // Centred with a shadow; the pager puts the page back as it was.
      ShowHelpPage(app.console, 0, 0, 1, ScreenId::HelpSummaries);
    } else if (scanCode == scan::F5) {
      if (print) print(app);
    } else if (ownKey) {
      ownKey(scanCode);
    }
  }
}

}  // namespace vantrell
