#include "summary/summary_page_keys.h"

#include "summary/summary_pages.h"
#include "terminal/key.h"
#include "ui/help_pager.h"
#include "ui/keyboard.h"

namespace vantrell {

namespace {}  // namespace

ScanCode ReadSummaryPageKeys(App& app, const SummaryPrint& print, const SummaryPageKey& ownKey) {
  for (;;) {
    const ScanCode scanCode = GetKey(app.console).scan;
    if (kSummaryExitKeys.Contains(scanCode)) return scanCode;
    if (scanCode == ScanCode::F1) {
      // Centred with a shadow; the pager puts the page back as it was.
      ShowHelpPage(app.console, 0, 0, 1, ScreenId::HelpSummaries);
    } else if (scanCode == ScanCode::F5) {
      if (print) print(app);
    } else if (ownKey) {
      ownKey(scanCode);
    }
  }
}

}  // namespace vantrell
