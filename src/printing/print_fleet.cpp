#include "printing/print_fleet.h"

#include "printing/print_job.h"
#include "report/fleet_summary_report.h"

namespace vantrell {

void PrintFleetSummary(App& app, const FleetView& view) {
  PrintJob job(app);
  // The page has its range; there is nothing to ask.
  if (!BeginReport(job, kFleetSummaryTitle, true)) return;
  FinishReport(job, FleetSummaryReport({view.files,
                                        {view.first, view.last},
                                        FleetSubject(view.directory),
                                        app.world.clock.Today(),
                                        [&job] { return EscPressed(job); }}));
}

}  // namespace vantrell
