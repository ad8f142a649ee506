#pragma once
#include <span>
#include <string_view>

#include "cli/command_entry.h"

namespace vantrell {

// Every command, in the order the usage shows them.
std::span<const CommandEntry* const> CommandList();

// The command of that name; nullptr when there is none.
const CommandEntry* FindCommand(std::string_view name);

}  // namespace vantrell
