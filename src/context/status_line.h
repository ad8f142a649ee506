#pragma once
#include <string>

#include "context/app.h"
#include "context/version.h"
#include "screen/screen_image.h"

namespace vantrell {

// The program line shown in the status row while no file is loaded.
inline constexpr std::string_view kStatusProgramLine =
    "Vantrell V" VANTRELL_VERSION " - vehicle running costs";

// The text of the status row: the current file and its description, or the
// program line.
std::string StatusLineText(const VehicleData& vehicle);

// Writes the status text centred in row 1 (in the colours already there) and
// keeps the row as app.statusRow; a waiting app.statusNotice then stands over
// it until the next key.
void DrawStatusLine(App& app);

// Puts the status row over row 1 of a decoded full-width image.
void CopyStatusRow(const StatusRow& statusRow, ScreenImage& image);

}  // namespace vantrell
