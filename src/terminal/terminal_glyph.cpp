#include "terminal/terminal_glyph.h"

#include <array>
#include <string_view>

#include "system/cp437.h"

namespace vantrell {

namespace {

// The nearest ASCII stand-in of each byte's glyph, sixteen bytes a line:
// accents dropped, Greek letters by their Latin look-alike, symbols by the
// ASCII sign closest in meaning.
constexpr std::string_view kAscii =
    " oov***o#o#oodd*"
    "><|!PS-|^v><L-^v"
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?"
    "?!<>"
    "###|++++++|+++++"
    "++++-+++++++++=+"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kAscii.size() == 256);

// The letters of the VT100 line-drawing set that ncurses' alternate
// character set understands (terminfo's acsc maps them for each terminal).
// It has single lines only, so the double and mixed frames of the code page
// are drawn with the single line of the same shape.
constexpr char kHorizontal = 'q', kVertical = 'x';
constexpr char kTopLeft = 'l', kTopRight = 'k', kBottomLeft = 'm', kBottomRight = 'j';
constexpr char kTeeRight = 't', kTeeLeft = 'u', kTeeUp = 'v', kTeeDown = 'w', kCross = 'n';
constexpr char kShade = 'a', kBlock = '0';
constexpr char kArrowUp = '-', kArrowDown = '.', kArrowRight = '+', kArrowLeft = ',';

struct LineDrawing {
  std::uint8_t byte;
  char letter;
};

// clang-format off
constexpr std::array<LineDrawing, 56> kLineDrawing = {{
    {0x10, kArrowRight}, {0x11, kArrowLeft},   {0x18, kArrowUp},     {0x19, kArrowDown},
    {0x1A, kArrowRight}, {0x1B, kArrowLeft},   {0x1E, kArrowUp},     {0x1F, kArrowDown},
    {0xB0, kShade},      {0xB1, kShade},       {0xB2, kShade},       {0xB3, kVertical},
    {0xB4, kTeeLeft},    {0xB5, kTeeLeft},     {0xB6, kTeeLeft},     {0xB7, kTopRight},
    {0xB8, kTopRight},   {0xB9, kTeeLeft},     {0xBA, kVertical},    {0xBB, kTopRight},
    {0xBC, kBottomRight}, {0xBD, kBottomRight}, {0xBE, kBottomRight}, {0xBF, kTopRight},
    {0xC0, kBottomLeft}, {0xC1, kTeeUp},       {0xC2, kTeeDown},     {0xC3, kTeeRight},
    {0xC4, kHorizontal}, {0xC5, kCross},       {0xC6, kTeeRight},    {0xC7, kTeeRight},
    {0xC8, kBottomLeft}, {0xC9, kTopLeft},     {0xCA, kTeeUp},       {0xCB, kTeeDown},
    {0xCC, kTeeRight},   {0xCD, kHorizontal},  {0xCE, kCross},       {0xCF, kTeeUp},
    {0xD0, kTeeUp},      {0xD1, kTeeDown},     {0xD2, kTeeDown},     {0xD3, kBottomLeft},
    {0xD4, kBottomLeft}, {0xD5, kTopLeft},     {0xD6, kTopLeft},     {0xD7, kCross},
    {0xD8, kCross},      {0xD9, kBottomRight}, {0xDA, kTopLeft},     {0xDB, kBlock},
    {0xDC, kBlock},      {0xDD, kBlock},       {0xDE, kBlock},       {0xDF, kBlock},
}};
// clang-format on

}  // namespace

TerminalGlyph GlyphForTerminal(std::uint8_t byte, bool unicode) {
  if (unicode) return TerminalGlyph{Cp437ToUnicode(byte), false};
  for (const auto& entry : kLineDrawing) {
    if (entry.byte == byte) return TerminalGlyph{static_cast<char32_t>(entry.letter), true};
  }
  return TerminalGlyph{static_cast<char32_t>(kAscii[byte]), false};
}

}  // namespace vantrell
