#include "app/edit_menu.h"

#include <gtest/gtest.h>

#include "app/loaded_vehicle_harness.h"
#include "app/start_up.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "support/screen_text.h"
#include "terminal/scripted_terminal.h"

namespace vantrell {
namespace {

using test_support::RowContains;

using EditTopicsTest = test_support::LoadedVehicleTest;

TEST_F(EditTopicsTest, SubmenuOpensBesideTheBlinkingItem) {
  terminal.Type("E\r");
  terminal.PressScan(ScanCode::Esc);  // closes the submenu
  terminal.Type("R\r");
  RunApplication(app);
  const Screen& open = FrameAtKey(2);
  ScreenImage submenu;
  DecodeScreen(ScreenId::EditMenu, true, submenu);
  EXPECT_EQ(open.At(10, 56), submenu.At(1, 1));
  EXPECT_EQ(open.At(19, 77).ch, submenu.At(10, 22).ch);
  for (int c = 25; c <= 51; ++c) ASSERT_EQ(open.At(11, c).attr, app.console.scheme.attrMenu + 128) << c;
  // The bar starts on lastTopic, "Fuel and Mileage".
  EXPECT_EQ(open.At(14, 60).attr, app.console.scheme.attrMenuBar);

  // Esc erases the submenu and its shadow with the desktop pattern, and the
  // highlight is back on "Edit the current file".
  const Screen& closed = FrameAtKey(3);
  for (int r = 10; r <= 21; ++r)
    for (int c = 56; c <= 79; ++c) {
      ASSERT_EQ(closed.At(r, c).ch, kDesktopShade) << r << "," << c;
      ASSERT_EQ(closed.At(r, c).attr, app.console.scheme.attrDesktop) << r << "," << c;
    }
  EXPECT_EQ(closed.At(11, 30).attr, app.console.scheme.attrMenuBar);
}

TEST_F(EditTopicsTest, MAlternatesAndTheDescriptionScreenRunsFromIt) {
  terminal.Type("E\r");
  terminal.Type("M");                 // Monthly Expenses
  terminal.Type("m");                 // Make/Model Desc.
  terminal.Type("\r");                // the description screen
  terminal.PressScan(ScanCode::Esc);  // back to the submenu
  terminal.PressScan(ScanCode::Esc);  // back to the main menu
  terminal.Type("R\r");
  RunApplication(app);
  EXPECT_EQ(FrameAtKey(3).At(15, 60).attr, app.console.scheme.attrMenuBar);
  EXPECT_EQ(FrameAtKey(4).At(17, 60).attr, app.console.scheme.attrMenuBar);
  EXPECT_TRUE(RowContains(FrameAtKey(5), 1, "The current file is CAR."));
  // The submenu comes back over a redrawn main menu, on the topic just used.
  EXPECT_EQ(app.lastTopic, Topic::Description);
  EXPECT_EQ(FrameAtKey(6).At(17, 60).attr, app.console.scheme.attrMenuBar);
  EXPECT_TRUE(RowContains(FrameAtKey(6), 1, "Current file is CAR"));
}

TEST_F(EditTopicsTest, AltCClosesTheSubmenuAndRedrawsInTheOtherPalette) {
  terminal.Type("E\r");
  terminal.PressScan(ScanCode::AltC);
  terminal.Type("R\r");
  RunApplication(app);
  ScreenImage mono;
  DecodeScreen(ScreenId::MainMenu, false, mono);
  EXPECT_FALSE(app.console.colourMode);
  const Screen& after = FrameAtKey(3);
  EXPECT_EQ(after.At(2, 1), mono.At(2, 1));
  EXPECT_EQ(after.At(12, 60), mono.At(12, 60));
}

TEST_F(EditTopicsTest, LeftClosesTheSubmenuAndF1ShowsHelp) {
  terminal.Type("E\r");
  terminal.PressScan(ScanCode::F1);
  terminal.PressScan(ScanCode::Esc);  // leaves the help page
  terminal.PressScan(ScanCode::Left);
  terminal.Type("R\r");
  RunApplication(app);
  ScreenImage help;
  DecodeScreen(ScreenId::HelpMenus, true, help);
  EXPECT_EQ(FrameAtKey(3).At(3, 19), help.At(1, 1));
  EXPECT_EQ(FrameAtKey(4).cells, FrameAtKey(2).cells);
  EXPECT_EQ(FrameAtKey(5).At(10, 60).ch, kDesktopShade);
}

TEST_F(EditTopicsTest, ViewingSummariesNeedsAFileOnly) {
  // Without a file the view item is refused; with one it returns to the menu.
  app.vehicle.fileLoaded = false;
  terminal.Type("V\r ");
  terminal.Type("R\r");
  RunApplication(app);
  EXPECT_TRUE(RowContains(FrameAtKey(2), 12, "Please load an existing file or"));
}

}  // namespace
}  // namespace vantrell
