#pragma once
#include <span>
#include <string_view>

namespace vantrell {

// An option of a command, as its parser takes it and as --help and the
// manual page name it.
struct CommandOptionSpec {
  std::string_view name;   // without the leading "--"
  std::string_view value;  // the value's name; empty for an option without one
};

inline constexpr CommandOptionSpec kReportOptions[] = {{"from", "YYYY-MM"}, {"to", "YYYY-MM"}};
inline constexpr CommandOptionSpec kExportOptions[] = {
    {"from", "YYYY-MM"}, {"to", "YYYY-MM"}, {"vehicle", ""}, {"business-use", ""}};
inline constexpr CommandOptionSpec kImportOptions[] = {{"vehicle", "BACKGROUND.CSV"},
                                                       {"update", ""},
                                                       {"format", "FORMAT"},
                                                       {"name", "NAME"},
                                                       {"dry-run", ""},
                                                       {"distance", "mi|km"},
                                                       {"volume", "us-gal|imp-gal|l"},
                                                       {"dates", "mdy|dmy|ymd"},
                                                       {"decimal-comma", ""}};
// The options of import that only an export of another tracker takes.
inline constexpr std::string_view kTrackerImportOnlyOptions[] = {"name",   "dry-run", "distance",
                                                                 "volume", "dates",   "decimal-comma"};

// The commands, each with the options it takes: the one list that the
// dispatch, the parsers, --help and the manual page follow.
struct CommandSpec {
  std::string_view name;
  std::span<const CommandOptionSpec> options;
};
inline constexpr CommandSpec kCommandSpecs[] = {
    {"report", kReportOptions},
    {"export", kExportOptions},
    {"import", kImportOptions},
};

}  // namespace vantrell
