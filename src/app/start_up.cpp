/*
 * Sets up the program's state and then runs it from title screen to cleared screen. StartUp has to
 * come first, because RunApplication relies on the standAlone flag and colour scheme it sets. The
 * vehicle file is not kept in App: it travels in the returned switches and is passed to
 * RunApplication separately.
 */
#include "app/start_up.h"

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/main_menu_screen.h"
#include "app/title_screen.h"
#include "files/file_commands.h"
#include "screen/colour_scheme.h"
#include "screen/drawing.h"
#include "vehicle/recompute.h"

namespace vantrell {

namespace {

// The program leaves an empty screen behind, with the cursor home.
void ClearScreenForExit(App& app) {
  Screen& screen = app.console.screen;
  FillRect(screen, 1, 1, Screen::kRows, Screen::kColumns, 0x07, ' ');
  PlaceCursor(screen, 1, 1);
  SetCursorShape(screen, CursorShape::Normal);
  // The calls above change only the screen in memory; Present sends it to the terminal.
  app.console.terminal.Present(screen);
}

}  // namespace

StartSwitches StartUp(App& app, const std::vector<std::string>& parameters, bool terminalHasColours) {
  StartSwitches switches;
  // Must precede the parsing, which changes colourMode only for a C or M.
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
  // Needs the colourMode stored above, since the scheme's attributes are chosen from it.
  ApplyColourScheme(app.console.colourMode, app.console.scheme);
  return switches;
}

void RunApplication(App& app, const std::optional<std::string>& vehicleFile) {
  if (app.standAlone && !ShowTitleScreen(app.console)) {
    ClearScreenForExit(app);
    return;
  }
  if (vehicleFile) {
    // The file's boxes and questions stand over the menu that follows them.
    DrawMainMenuScreen(app, true);
    LoadOrCreateNamedFile(app, *vehicleFile);
  }
  RunMainMenu(app);
  ClearScreenForExit(app);
}

}  // namespace vantrell
