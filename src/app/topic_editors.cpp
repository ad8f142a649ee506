#include "app/topic_editors.h"

#include "edit/background_info.h"
#include "edit/fuel_grid.h"
#include "files/file_info_screen.h"
#include "platform/key.h"

namespace vantrell {

std::uint8_t RunTopicEditor(App& app, int topic) {
  switch (static_cast<Topic>(topic)) {
    case Topic::FuelAndMileage: return FuelGrid(app);
    case Topic::Description: return FileInfoScreen(app);
    case Topic::BackgroundInfo: return BackgroundInfo(app);
    default:
      // The grids and the category editor are not part of the program
      // yet: the topic is remembered and the submenu comes back.
      app.lastTopic = topic;
      return scan::Esc;
  }
}

std::uint8_t RunSummaries(App&) {
  // The summary pages are not part of the program yet.
  return scan::Esc;
}

}  // namespace vantrell
