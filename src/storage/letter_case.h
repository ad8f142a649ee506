#pragma once
#include <string_view>

#include "system/ascii_case.h"

namespace vantrell {

// Orders names as the file list shows them: letter case ignored, and names
// that differ only in case in byte order, so the order never depends on the
// order the directory lists them in.
bool NameBefore(std::string_view a, std::string_view b);

}  // namespace vantrell
