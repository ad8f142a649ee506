/*
 * Fills the run-time colour scheme from the common palette, read in mono or colour.
 */
#include "screen/colour_scheme.h"

#include "screen/screen_library.h"

namespace vantrell {

void ApplyColourScheme(bool colourMode, ColourScheme& scheme) {
  PaletteEntries entries{};
  int count = 0;
  ReadPalette(kCommonPaletteOffset, colourMode, entries, count);
  scheme.attrMenu = entries[0];
  scheme.attrMenuBar = entries[8];
  scheme.attrCellEdit = entries[2];
  scheme.attrCell = entries[4];
  scheme.attrDesktop = entries[5];
  scheme.attrShadow = entries[6];
  scheme.attrFileName = entries[3];
  // Entry 2 again, so messages and the cell being edited share one attribute.
  scheme.attrMessage = entries[2];
}

}  // namespace vantrell
