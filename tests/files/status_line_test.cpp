// The status row that names the current file, and its copy into row 1 of a
// full screen.
#include "context/status_line.h"

#include <gtest/gtest.h>

#include "files/file_screen_harness.h"

namespace vantrell {
namespace {

using StatusLineTest = test_support::FileScreenTest;

// The description is set in the first case too, to show that it stays out of the line while no
// file is loaded.
TEST_F(StatusLineTest, TextIsCentredAndKeepsTheColours) {
  struct Case {
    const char* label;
    bool loaded;
    const char* description;
    const char* text;
  };
  const Case cases[] = {
      {"no file: the program line", false, "ignored", "Vantrell V1.1 - vehicle running costs"},
      {"file without a description", true, "", "Current file is CAR"},
      {"file with a description", true, "Red wagon", "Current file is CAR - Red wagon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    app.vehicle.fileLoaded = c.loaded;
    app.vehicle.fileName = "CAR";
    app.vehicle.description = c.description;
    app.console.screen.At(1, 1) = Cell{'#', 0x4F};  // left over from another screen
    const std::string status = StatusText();
    const std::string text = c.text;
    // An odd remainder goes to the right: "Current file is CAR" has 19 characters, which leaves 30
    // blanks before it and 31 after. All 80 columns are compared, so old characters would show.
    const std::size_t first = (80 - text.size()) / 2;
    EXPECT_EQ(status, std::string(first, ' ') + text + std::string(80 - first - text.size(), ' '));
    EXPECT_EQ(app.statusRow[0].attr, 0x4F);  // the colours stay
  }
}

TEST_F(StatusLineTest, CopyStatusRowReplacesRowOneOfAFullScreenImage) {
  // Neighbouring cells get different letters, so a copy shifted by one column is seen.
  for (std::size_t c = 0; c < app.statusRow.size(); ++c)
    app.statusRow[c] = Cell{static_cast<std::uint8_t>('A' + c % 26), 0x4F};
  ScreenImage image;
  image.width = 80;
  image.height = 25;
  // Marks row 2, to catch a copy that reaches below row 1.
  image.At(2, 1) = Cell{'x', 0x17};
  CopyStatusRow(app.statusRow, image);
  // Screen columns count from 1 and the status row from 0, hence c - 1.
  for (int c = 1; c <= 80; ++c)
    EXPECT_EQ(image.At(1, c), app.statusRow[static_cast<std::size_t>(c - 1)]) << c;
  EXPECT_EQ(image.At(2, 1), (Cell{'x', 0x17}));
}

}  // namespace
}  // namespace vantrell
