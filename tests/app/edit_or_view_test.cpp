// The switching between editors and summary pages that F6 and F4 do from the
// main menu's "Edit the current file", with the real screens.
#include "app/edit_menu.h"

#include <gtest/gtest.h>

#include "app/loaded_vehicle_harness.h"
#include "app/start_up.h"
#include "support/screen_text.h"
#include "terminal/scripted_terminal.h"

namespace vantrell {
namespace {

using test_support::RowContains;
using test_support::ScreenContains;

using EditOrViewTest = test_support::LoadedVehicleTest;

constexpr const char* kFuelGrid = "Odometer @EOM";
constexpr const char* kExpenseGrid = "Total for Month";
constexpr const char* kFuelSummary = "Summary of Mileage and Fuel Economy";

TEST_F(EditOrViewTest, F6AlternatesBetweenTheFuelGridAndItsSummary) {
  terminal.Type("E\r");               // 0, 1: main menu
  terminal.Type("F\r");               // 2, 3: submenu, then the fuel grid
  terminal.PressScan(ScanCode::F6);   // 4: fuel grid
  terminal.PressScan(ScanCode::F6);   // 5: fuel summary
  terminal.PressScan(ScanCode::Esc);  // 6: fuel grid again, without the submenu
  terminal.PressScan(ScanCode::Esc);  // 7: the submenu over a redrawn main menu
  terminal.Type("R\r");               // 8, 9: main menu
  RunApplication(app);
  EXPECT_TRUE(ScreenContains(FrameAtKey(4), kFuelGrid));
  EXPECT_TRUE(ScreenContains(FrameAtKey(5), kFuelSummary));
  EXPECT_TRUE(ScreenContains(FrameAtKey(6), kFuelGrid));
  const Screen& submenu = FrameAtKey(7);
  EXPECT_TRUE(ScreenContains(submenu, "Select topic:"));
  EXPECT_TRUE(ScreenContains(submenu, "Load or Create a file"));
  EXPECT_TRUE(RowContains(submenu, 1, "Current file is CAR"));
}

TEST_F(EditOrViewTest, F4SwitchesGridsWithoutTheSubmenu) {
  terminal.Type("E\r");
  terminal.Type("F\r");               // 2, 3
  terminal.PressScan(ScanCode::F4);   // 4: fuel grid
  terminal.PressScan(ScanCode::F4);   // 5: expense grid
  terminal.PressScan(ScanCode::F10);  // 6: fuel grid again
  terminal.Type("R\r");               // 7, 8: main menu
  RunApplication(app);
  EXPECT_TRUE(ScreenContains(FrameAtKey(4), kFuelGrid));
  EXPECT_TRUE(ScreenContains(FrameAtKey(5), kExpenseGrid));
  EXPECT_FALSE(ScreenContains(FrameAtKey(5), "Select topic:"));
  EXPECT_TRUE(ScreenContains(FrameAtKey(6), kFuelGrid));
  EXPECT_TRUE(ScreenContains(FrameAtKey(7), "Return to Pellowin"));
  EXPECT_FALSE(ScreenContains(FrameAtKey(7), "Select topic:"));
}

TEST_F(EditOrViewTest, ViewingOpensTheSummaryOfTheLastTopic) {
  app.lastTopic = Topic::MonthlyExpenses;
  terminal.Type("V\r");               // 0, 1
  terminal.PressScan(ScanCode::F6);   // 2: expense summary
  terminal.PressScan(ScanCode::Esc);  // 3: expense grid, straight from the summary
  terminal.PressScan(ScanCode::Esc);  // 4: the submenu, on the expense topic
  terminal.Type("R\r");               // 5, 6: main menu
  RunApplication(app);
  EXPECT_TRUE(ScreenContains(FrameAtKey(2), "Expenses by Category"));
  EXPECT_TRUE(ScreenContains(FrameAtKey(3), kExpenseGrid));
  EXPECT_FALSE(ScreenContains(FrameAtKey(3), "Select topic:"));
  EXPECT_TRUE(ScreenContains(FrameAtKey(4), "Select topic:"));
  EXPECT_EQ(FrameAtKey(4).At(15, 60).attr, app.console.scheme.attrMenuBar);  // "Monthly Expenses"
}

}  // namespace
}  // namespace vantrell
