#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "screen/screen_id.h"
#include "screen/screen_image.h"

namespace vantrell {

// The encoded library block, generated at build time from the art in
// src/screen/library/ by tools/screen_encoder.
std::span<const std::uint8_t> ScreenLibraryBlock();

// Offsets of the three palettes inside the block: they follow the directory
// of kScreenCount entries (screen_id.h), each palette as its entry count,
// then its mono and its colour entries (12, 7 and 7 of them).
inline constexpr std::size_t kCommonPaletteOffset = 1 + 4 * static_cast<std::size_t>(kScreenCount);
inline constexpr std::size_t kFileScreenPaletteOffset = kCommonPaletteOffset + 1 + 2 * 12;
inline constexpr std::size_t kTitlePaletteOffset = kFileScreenPaletteOffset + 1 + 2 * 7;

using PaletteEntries = std::array<std::uint8_t, 16>;

// Decodes the library screen in colour or mono into image.
void DecodeScreen(ScreenId screen, bool colour, ScreenImage& image);

// The row of a full (80x25) library screen that holds nothing the user reads
// or edits there at any time, not even under its boxes and help pages: a
// terminal of 24 lines shows the screen without it. Its art names it on its
// "spare" line. 0 for the smaller screens and for numbers not in the library.
int SpareRow(int screen);
inline int SpareRow(ScreenId screen) { return SpareRow(static_cast<int>(screen)); }

// Reads the palette at offset: count entries, the rest left at attribute 7.
void ReadPalette(std::size_t offset, bool colour, PaletteEntries& entries, int& count);

// The same two operations over any block in the library's format, so that a
// hand-made block can be decoded. These take the screen's number, the key of
// the block's directory. A block that is cut short or inconsistent
// stops the program rather than writing outside the image.
void DecodeScreen(std::span<const std::uint8_t> block, int n, bool colour, ScreenImage& image);
void ReadPalette(std::span<const std::uint8_t> block, std::size_t offset, bool colour,
                 PaletteEntries& entries, int& count);

// The palette offset that screen n's directory entry names.
std::size_t ScreenPaletteOffset(std::span<const std::uint8_t> block, int n);

}  // namespace vantrell
