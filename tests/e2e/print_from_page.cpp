/*
 * Drives one print job through a tmux session and reads back its output, recording an expired wait
 * as a non-fatal failure.
 */
#include "e2e/print_from_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace vantrell::e2e {

std::optional<std::string> PrintFromPage(TmuxSession& tmux, const std::string& report, const std::string& stillShown,
                                         const std::filesystem::path& printerFile) {
  tmux.SendKeys({"F5"});
  if (!tmux.WaitForText("Ready printer and press <P> to print " + report)) {
    ADD_FAILURE() << "no ready prompt for " << report << "\n" << tmux.Capture();
    return std::nullopt;
  }
  tmux.SendText("P");
  const bool done = tmux.WaitForScreen([&](const std::string& screen) {
    // All three must hold in one capture: the absences alone would also match a blank screen.
    return screen.find("Printing") == std::string::npos && screen.find("Ready printer") == std::string::npos &&
           screen.find(stillShown) != std::string::npos;
  });
  if (!done) {
    ADD_FAILURE() << "printing " << report << " did not end\n" << tmux.Capture();
    return std::nullopt;
  }
  // A file that cannot be opened gives an empty string, not nullopt.
  std::ifstream in(printerFile, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace vantrell::e2e
