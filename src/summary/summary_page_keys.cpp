/*
 * Runs the blocking key loop beneath a summary page, sorting each key into exit, help, print or
 * the page's own handler.
 */
#include "summary/summary_page_keys.h"

#include "summary/summary_pages.h"
#include "terminal/key.h"
#include "ui/help_pager.h"
#include "ui/keyboard.h"

namespace vantrell {

ScanCode ReadSummaryPageKeys(App& app, std::span<const HelpPage> help, const SummaryPrint& print,
                             const SummaryPageKey& ownKey) {
  for (;;) {
    const ScanCode scanCode = GetKey(app.console).scan;
    if (kSummaryExitKeys.Contains(scanCode)) return scanCode;
    if (scanCode == ScanCode::F1) {
      // The pager puts the page back as it was.
      ShowHelp(app.console, help);
    } else if (scanCode == ScanCode::F5) {
      // Calling an empty std::function throws, so F5 without a print is dropped here and not
      // passed to ownKey.
      if (print) print(app);
    } else if (ownKey) {
      ownKey(scanCode);
    }
  }
}

}  // namespace vantrell
