#pragma once
#include <cstdint>

namespace vantrell {

// The attributes the program paints with at run time, taken from the common
// palette in mono or colour.
struct ColourScheme {
  std::uint8_t attrMenu = 0x1F;
  std::uint8_t attrMenuBar = 0x30;
  std::uint8_t attrCellEdit = 0x4F;
  std::uint8_t attrCell = 0x1F;
  std::uint8_t attrDesktop = 0x07;
  std::uint8_t attrShadow = 0x08;
  std::uint8_t attrFileName = 0x4E;
  std::uint8_t attrMessage = 0x4F;
};

void ApplyColourScheme(bool colourMode, ColourScheme& scheme);

}  // namespace vantrell
