#pragma once
#include <string>

#include "cli/command_world.h"

namespace vantrell {

// The whole of a CSV file a command reads, at most 64 MB; a file that
// cannot be read is a data failure that names it.
std::string ReadCommandCsvFile(CommandWorld& world, const std::string& path);

// Fails a command for a fault in a file it reads: "PATH: line L, column C
// (NAME): what", the column left out when it is 0 and the line when it is
// 0 too.
[[noreturn]] void FailInInputFile(const std::string& path, int line, int column,
                                  const std::string& columnName, const std::string& what);

}  // namespace vantrell
