#pragma once
#include <cstddef>
#include <string_view>

#include "storage/tracker_export.h"

namespace vantrell {

// One reader a format, each in its own file: reads one file of an export
// into out's records (file is its place in the run, for the faults), and
// throws ExportFaultError at the first fault of its layout. The values stay
// text; tracker_values.h reads them.
void ReadLubeLoggerExport(std::string_view text, std::size_t file, TrackerExport& out);
void ReadFuellyExport(std::string_view text, std::size_t file, TrackerExport& out);
void ReadACarExport(std::string_view text, std::size_t file, TrackerExport& out);
void ReadFuelioExport(std::string_view text, std::size_t file, TrackerExport& out);
void ReadDrivvoExport(std::string_view text, std::size_t file, TrackerExport& out);
void ReadSpritmonitorExport(std::string_view text, std::size_t file, TrackerExport& out);
void ReadSimplyAutoExport(std::string_view text, std::size_t file, TrackerExport& out);

// The reader of format.
void ReadTrackerExport(TrackerFormat format, std::string_view text, std::size_t file, TrackerExport& out);

}  // namespace vantrell
