#include "app/start_up.h"

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/title_screen.h"
#include "screen/colour_scheme.h"
#include "screen/drawing.h"
#include "vehicle/recompute.h"

namespace vantrell {

void StartUp(App& app, const std::vector<std::string>& parameters, bool terminalHasColours) {
  StartSwitches switches;
  switches.colourMode = terminalHasColours;
  ParseCommandLine(parameters, switches);
  app.console.colourMode = switches.colourMode;
  app.snowCheck = switches.snowCheck;
  app.standAlone = switches.standAlone;

  VehicleData& vehicle = app.vehicle;
  vehicle.fileLoaded = false;
  vehicle.fileModified = false;
  vehicle.fileName.clear();
  vehicle.dataDirectory.clear();
  vehicle.description.clear();
  app.lastTopic = Topic::FuelAndMileage;
  ReadCurrentMonth(vehicle, app.world.clock.Today());

  SetCursorShape(app.console.screen, CursorShape::Normal);
  ApplyColourScheme(app.console.colourMode, app.console.scheme);
}

void RunApplication(App& app) {
  if (!app.standAlone || ShowTitleScreen(app.console)) RunMainMenu(app);
  Screen& screen = app.console.screen;
  FillRect(screen, 1, 1, Screen::kRows, Screen::kColumns, 0x07, ' ');
  PlaceCursor(screen, 1, 1);
  SetCursorShape(screen, CursorShape::Normal);
  app.console.terminal.Present(screen);
}

}  // namespace vantrell
