// The screens' fixed texts in the words of a vehicle's units.
#include "ui/library_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/screen_library.h"
#include "support/us_unit_words.h"

namespace vantrell {
namespace {

const VehicleUnits kMetric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};

std::string RowText(const ScreenImage& image, int row) {
  std::string text;
  for (int c = 1; c <= image.width; ++c) text += static_cast<char>(image.At(row, c).ch);
  return text;
}

// The words of a text with single blanks between them; horizontal frame
// lines count as blanks, as a title closes up with its line.
std::string Words(const std::string& text) {
  std::string words;
  for (char c : text) {
    if (c == '\xCD' || c == '\xC4') c = ' ';
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

ScreenImage ImageOf(const std::vector<std::string>& rows) {
  ScreenImage image;
  image.width = static_cast<std::uint8_t>(rows.front().size());
  image.height = static_cast<std::uint8_t>(rows.size());
  for (int r = 1; r <= image.height; ++r) {
    for (int c = 1; c <= image.width; ++c) {
      image.At(r, c) = Cell{static_cast<std::uint8_t>(rows[r - 1][c - 1]), static_cast<std::uint8_t>(r * 16 + c)};
    }
  }
  return image;
}

TEST(ScreenWording, EveryLibraryScreenOfAMetricVehicleNamesNoMilesNorGallons) {
  const Wording wording = UnitWording(kMetric);
  for (int n = 1; n <= kScreenCount; ++n) {
    // The fleet summary shows several vehicles, each in its own units.
    if (n == static_cast<int>(ScreenId::FleetSummary)) continue;
    ScreenImage plain, worded;
    DecodeScreen(static_cast<ScreenId>(n), true, plain);
    worded = plain;
    ApplyWording(worded, wording);
    for (int r = 1; r <= worded.height; ++r) {
      const std::string text = RowText(worded, r);
      EXPECT_TRUE(test_support::UsUnitWords(text).empty()) << "screen " << n << " row " << r << ": " << text;
      // Nothing was cut for want of room.
      EXPECT_EQ(Words(text), Words(Reworded(RowText(plain, r), wording))) << "screen " << n << " row " << r;
    }
  }
}

TEST(ScreenWording, ThePhraseTakesItsTextAlongAndLeavesColumnsAndFramesInPlace) {
  const Wording wording = {{"Miles per Gallon", "Miles per Gallon"},
                           {"Miles Driven", "Km Driven"},
                           {"MPG", "L/100km"},
                           {"Gallons Used", "Litres Used"},
                           {"miles", "km"}};
  struct Case {
    const char* name;
    std::string row;
    std::string worded;
  };
  const Case cases[] = {
      {"a label in a column", "| Miles Driven  | 12 |", "| Km Driven     | 12 |"},
      {"a sentence closes up", "| the miles you drove.  x |", "| the km you drove.     x |"},
      {"a longer phrase takes blanks, leaving one", "| Best MPG     |", "| Best L/100km |"},
      {"and is cut where there is no more room", "|Best MPG   x|", "|Best L/100 x|"},
      {"a title closes up with its frame line", "\xCD\xCD Gallons Used \xCD\xCD", "\xCD\xCD Litres Used \xCD\xCD\xCD"},
      {"whole words only", "| Smiles milestone |", "| Smiles milestone |"},
      {"a phrase kept as it is is not split", "| Miles per Gallon |", "| Miles per Gallon |"},
  };
  for (const Case& c : cases) {
    ScreenImage image = ImageOf({c.row});
    ApplyWording(image, wording);
    EXPECT_EQ(RowText(image, 1), c.worded) << c.name;
  }
  // The new phrase has the attribute of the old one's first cell; the text
  // after it keeps its own; the frame stays.
  ScreenImage image = ImageOf({"| the miles you |"});
  const ScreenImage before = image;
  ApplyWording(image, wording);
  EXPECT_EQ(image.At(1, 7).attr, before.At(1, 7).attr);  // "k"
  EXPECT_EQ(image.At(1, 8).attr, before.At(1, 7).attr);  // "m"
  EXPECT_EQ(image.At(1, 10).attr, before.At(1, 13).attr);  // "y" moved left by three
  EXPECT_EQ(image.At(1, 16), before.At(1, 16));
}

}  // namespace
}  // namespace vantrell
