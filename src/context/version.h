#pragma once
#include <string_view>

// VANTRELL_VERSION is the project's version in CMakeLists.txt, given to the
// compiler by the build: the one place the program's version is written.
#ifndef VANTRELL_VERSION
#error "VANTRELL_VERSION must come from the build"
#endif

namespace vantrell {

// The program's name and version, as --version and the status row show
// them. Not the file format's program line, which names the format a file
// is written in and does not follow the program's version.
inline constexpr std::string_view kProgramTitle = "Vantrell V" VANTRELL_VERSION;

}  // namespace vantrell
