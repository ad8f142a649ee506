// Shows one screen of the built-in library on a terminal, for checking the
// art without running the program:
//
//   screenview N          the screen in colour, with ANSI colours
//   screenview N --mono   the same screen with its monochrome attributes
//   screenview N --plain  only its characters, one UTF-8 line per row
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "screen/screen_image.h"
#include "screen/screen_library.h"
#include "system/cp437.h"

namespace {

using vantrell::ScreenImage;

const std::string kUsage =
    "usage: screenview N [--mono | --plain]\n"
    "  N        screen number 1.." +
    std::to_string(vantrell::kScreenCount) +
    "\n"
    "  --mono   use the monochrome attributes\n"
    "  --plain  print only the characters, one line per row\n";

int UsageError(const std::string& message) {
  std::cerr << "screenview: " << message << "\n" << kUsage;
  return 2;
}

// PC colours number blue as 1 and red as 4; ANSI the other way round.
int AnsiColour(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

std::string Sgr(std::uint8_t attr) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  char sgr[24];
  std::snprintf(sgr, sizeof sgr, "\x1b[0;%d;%d%sm", ((foreground & 8) ? 90 : 30) + AnsiColour(foreground & 7),
                40 + AnsiColour(background), (attr & 0x80) ? ";5" : "");
  return sgr;
}

std::string RowText(const ScreenImage& image, int row) {
  std::string bytes;
  for (int column = 1; column <= image.width; ++column) bytes += static_cast<char>(image.At(row, column).ch);
  return vantrell::Cp437ToUtf8(bytes);
}

void PrintPlain(const ScreenImage& image) {
  for (int row = 1; row <= image.height; ++row) std::cout << RowText(image, row) << "\n";
}

void PrintColoured(const ScreenImage& image) {
  for (int row = 1; row <= image.height; ++row) {
    std::string line;
    int current = -1;
    for (int column = 1; column <= image.width; ++column) {
      const vantrell::Cell& cell = image.At(row, column);
      if (cell.attr != current) {
        line += Sgr(cell.attr);
        current = cell.attr;
      }
      vantrell::AppendUtf8(line, vantrell::Cp437ToUnicode(cell.ch));
    }
    std::cout << line << "\x1b[0m\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool mono = false;
  bool plain = false;
  int screen = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--mono") {
      mono = true;
    } else if (arg == "--plain") {
      plain = true;
    } else if (!arg.empty() && arg.front() == '-') {
      return UsageError("unknown option " + std::string(arg));
    } else if (screen != 0) {
      return UsageError("only one screen number, please");
    } else {
      if (arg.size() > 3 || arg.find_first_not_of("0123456789") != std::string_view::npos) {
        return UsageError("not a screen number: " + std::string(arg));
      }
      screen = std::stoi(std::string(arg));
      if (screen < 1 || screen > vantrell::kScreenCount) {
        return UsageError("screen number must be 1.." + std::to_string(vantrell::kScreenCount) + ", not " +
                          std::string(arg));
      }
    }
  }
  if (screen == 0) return UsageError("no screen number given");

  try {
    ScreenImage image;
    // The number was checked against the library above.
    vantrell::DecodeScreen(static_cast<vantrell::ScreenId>(screen), !mono, image);
    if (plain) {
      PrintPlain(image);
    } else {
      PrintColoured(image);
    }
  } catch (const std::exception& e) {
    std::cerr << "screenview: " << e.what() << "\n";
    return 1;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
