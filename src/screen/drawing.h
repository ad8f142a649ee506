#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "screen/screen.h"
#include "screen/screen_image.h"

namespace vantrell {

// The drawing operations every screen is built from. Texts are code page 437
// bytes. All coordinates are 1-based; rectangles are top row, left column,
// height, width. Every operation clips to the 80x25 screen: a caller may pass
// a text or a rectangle that runs off it, and nothing outside is touched.

void WriteText(Screen& screen, int row, int column, std::string_view text);
void WriteCentred(Screen& screen, int row, int leftColumn, int rightColumn, Attr attr, std::string_view text);
void FillRect(Screen& screen, int row, int column, int height, int width, Attr attr, std::uint8_t ch);
void SetAttr(Screen& screen, int row, int column, int height, int width, Attr attr);

// The desktop pattern's character, the medium shade: in attrDesktop it fills
// whatever part of the screen no box or page covers.
inline constexpr std::uint8_t kDesktopShade = 177;

// Frame characters in the order top-left, top, top-right, right side,
// bottom-right, bottom, bottom-left, left side.
using FrameChars = std::array<std::uint8_t, 8>;
inline constexpr FrameChars kDoubleFrame = {201, 205, 187, 186, 188, 205, 200, 186};
inline constexpr FrameChars kSingleFrame = {218, 196, 191, 179, 217, 196, 192, 179};

void DrawBox(Screen& screen, int row, int column, int height, int width, Attr insideAttr, Attr frameAttr,
             const FrameChars& frame);
void SaveRect(const Screen& screen, int row, int column, int height, int width, ScreenImage& image);
void DrawImage(Screen& screen, int row, int column, const ScreenImage& image);
void SwapImage(Screen& screen, int row, int column, ScreenImage& image);
void RestoreRect(Screen& screen, int row, int column, int height, int width, const ScreenImage& image);

enum class ScrollDirection { Up = 0, Down = 1 };
void ScrollWindow(Screen& screen, int row, int column, int height, int width, int lines,
                  ScrollDirection direction, Attr attr);

inline void SetCursorShape(Screen& screen, CursorShape shape) { screen.cursorShape = shape; }

}  // namespace vantrell
