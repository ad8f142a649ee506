/*
 * Applies ApplyColourScheme to one scheme object in mono, colour and mono mode again, comparing
 * eight attribute slots with a table after each pass.
 */
#include "screen/colour_scheme.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(ApplyColourScheme, SetsEverySlotFromTheCommonPalette) {
  struct Case {
    const char* slot;
    // A pointer to member lets one loop read each slot.
    std::uint8_t ColourScheme::*member;
    std::uint8_t mono;
    std::uint8_t colour;
  };
  const Case cases[] = {
      {"attrMenu", &ColourScheme::attrMenu, 0x70, 0x1F},
      {"attrMenuBar", &ColourScheme::attrMenuBar, 0x0F, 0x30},
      {"attrCellEdit", &ColourScheme::attrCellEdit, 0x70, 0x4F},
      {"attrCell", &ColourScheme::attrCell, 0x07, 0x1F},
      {"attrDesktop", &ColourScheme::attrDesktop, 0x00, 0x07},
      {"attrShadow", &ColourScheme::attrShadow, 0x00, 0x08},
      {"attrFileName", &ColourScheme::attrFileName, 0x70, 0x4E},
      {"attrMessage", &ColourScheme::attrMessage, 0x70, 0x4F},
  };
  // Switching back and forth must renew every slot, whatever it held.
  ColourScheme scheme;
  // The third pass catches a slot that only colour mode writes: attrDesktop would still hold 0x07
  // instead of 0x00.
  for (const bool colourMode : {false, true, false}) {
    ApplyColourScheme(colourMode, scheme);
    for (const Case& test : cases) {
      EXPECT_EQ(scheme.*test.member, colourMode ? test.colour : test.mono)
          << test.slot << (colourMode ? " in colour" : " in mono");
    }
  }
}

}  // namespace
}  // namespace vantrell
