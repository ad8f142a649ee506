#pragma once
#include <string_view>

#include "context/app.h"

namespace vantrell {

// What the main menu's last line returns to: DOS when the program was started
// on its own, the menu shell that started it otherwise.
inline std::string_view ReturnTargetName(const App& app) { return app.standAlone ? "DOS" : "Pellowin"; }

}  // namespace vantrell
