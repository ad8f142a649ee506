/*
 * Hands the three pages to the viewer in the order its page numbers index.
 */
#include "summary/summary_pages.h"
#include "summary/summary_viewer.h"

namespace vantrell {

std::uint8_t ShowSummaries(App& app) {
  const SummaryPages pages{ShowFuelSummaryPage, ShowExpenseSummaryPage, ShowDepreciationPage};
  return RunSummaryViewer(app, pages);
}

}  // namespace vantrell
