#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "e2e/tmux_session.h"

namespace vantrell::e2e {

// Prints from the page on the screen with F5 to the program's printer file:
// waits for the ready prompt naming the report, answers P, and waits until
// the prompt and the printing box are gone and stillShown is on the screen
// again. The printed text; nullopt, with the screen in a failure, where a
// wait ran out.
std::optional<std::string> PrintFromPage(TmuxSession& tmux, const std::string& report, const std::string& stillShown,
                                         const std::filesystem::path& printerFile);

}  // namespace vantrell::e2e
