// Keys that come faster than the screen: a burst of them is answered with
// the screen of its last key, and a key whose bytes arrive apart is still
// one key when ESCDELAY gives it the time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e/tmux_session.h"
#include "support/scratch_directory.h"

namespace vantrell::e2e {
namespace {

TEST(ProgramOnATerminal, ABurstOfScrollsEndsOnTheScreenOfItsLastKey) {
  const test_support::ScratchDirectory scratch;
  std::filesystem::copy_file(VANTRELL_FIXTURES "/vehicle/three_months.vtl", scratch.path() / "CAR.VTL");
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"nt"};
  options.workingDirectory = scratch.path().string();
  TmuxSession tmux(options);
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Filename:")) << tmux.Capture();
  tmux.SendText("CAR");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Current file is CAR")) << tmux.Capture();
  tmux.SendText("E");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Select topic:")) << tmux.Capture();
  tmux.SendText("M");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Monthly Expenses")) << tmux.Capture();
  ASSERT_EQ(tmux.Capture().find("Jan. 1975"), std::string::npos) << "the grid opens on the file's months";

  // Thirty Lefts in one write: more than enough to reach the calendar's
  // first month, whatever column the cursor started in. F11 stands for no
  // key of the PC and is dropped: the screen of the last Left must still
  // come out before the program waits for more.
  std::vector<std::string> burst(30, "Left");
  burst.push_back("F11");
  tmux.SendKeys(burst);
  ASSERT_TRUE(tmux.WaitForScreen([](const std::string& screen) {
    return screen.find("Jan. 1975 │ Feb. 1975 │ Mar. 1975 │ Apr. 1975 │ May. 1975") != std::string::npos;
  })) << tmux.Capture();
  // The grid still takes keys after the burst, and shows each.
  tmux.SendKeys({"Tab"});
  ASSERT_TRUE(tmux.WaitForText("Jun. 1975 │ Jul. 1975")) << tmux.Capture();
}

TEST(RealTerminal, AKeyWhoseBytesArriveApartWaitsAsLongAsEscdelaySays) {
  TmuxSession::Options options;
  options.program = VANTRELL_KEYECHO;
  options.environment = {"ESCDELAY=1000"};
  TmuxSession tmux(options);
  ASSERT_TRUE(tmux.WaitForText("Ctrl-Q ends")) << tmux.Capture();
  // Down, as Esc [ B, split the way a slow network link may split it: far
  // longer apart than the local default allows, far shorter than the
  // variable's second.
  tmux.SendKeys({"Escape"});
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  tmux.SendText("[B");
  ASSERT_TRUE(tmux.WaitForText("1: key 0 80")) << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find("2: key"), std::string::npos) << tmux.Capture();
}

}  // namespace
}  // namespace vantrell::e2e
