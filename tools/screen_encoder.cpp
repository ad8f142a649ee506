// Encodes the screen art of src/screen/library/*.txt into the library block
// the program decodes: a directory of image and palette offsets, the three
// palettes, then the run-length encoded images in screen order. The result is
// written as a C++ source that defines ScreenLibraryBlock() and SpareRow(),
// and a header whose enum class ScreenId names each screen after its art file.
//
// usage: screen_encoder OUTPUT.cpp OUTPUT.h ART.txt...

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "system/cp437.h"

namespace {

using vantrell::DecodeUtf8;
using vantrell::UnicodeToCp437;

// The directory's count is one byte.
constexpr int kMaxScreens = 255;

struct Palette {
  const char* name;
  std::vector<std::uint8_t> mono;
  std::vector<std::uint8_t> colour;
};

// The palettes' attribute values are part of the program's look and are fixed.
const std::array<Palette, 3> kPalettes = {{
    {"common",
     {0x70, 0x70, 0x70, 0x70, 0x07, 0x00, 0x00, 0x70, 0x0F, 0x07, 0x0F, 0x70},
     {0x1F, 0x1E, 0x4F, 0x4E, 0x1F, 0x07, 0x08, 0x0E, 0x30, 0x30, 0x3E, 0x30}},
    {"file", {0x70, 0x07, 0x07, 0x70, 0x70, 0x00, 0x00}, {0x1E, 0x02, 0x1F, 0x4F, 0x4E, 0x07, 0x08}},
    {"title", {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70}, {0x03, 0x1F, 0x9E, 0x4F, 0x4E, 0x08, 0x4E}},
}};
// The palettes follow the directory (a count byte, then four bytes a
// screen), each as its entry count, the mono entries and the colour entries;
// the images follow the palettes.
std::array<std::size_t, 3> PaletteOffsets(int screens) {
  std::array<std::size_t, 3> offsets{};
  std::size_t at = 1 + 4 * static_cast<std::size_t>(screens);
  for (std::size_t p = 0; p < kPalettes.size(); ++p) {
    offsets[p] = at;
    at += 1 + kPalettes[p].mono.size() + kPalettes[p].colour.size();
  }
  return offsets;
}
std::size_t ImagesOffset(int screens) {
  const std::size_t last = kPalettes.size() - 1;
  return PaletteOffsets(screens)[last] + 1 + kPalettes[last].mono.size() + kPalettes[last].colour.size();
}
constexpr int kFullWidth = 80;
constexpr int kFullHeight = 25;

struct Art {
  int screen = 0;
  std::string name;  // the enumerator, from the file's name
  int width = 0;
  int height = 0;
  int palette = -1;
  int spareRow = 0;  // of a full screen: the row a terminal one line short goes without
  std::vector<std::uint8_t> chars;
  std::vector<std::uint8_t> attrs;
};

struct ArtError {
  std::string message;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
  std::ostringstream out;
  out << file << ":" << line << ": " << message;
  throw ArtError{out.str()};
}

Art ReadArt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, 0, "cannot open");
  Art art;
  std::string line;
  int lineNo = 0;
  enum class Section { Header, Chars, Attrs } section = Section::Header;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (section == Section::Header) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(line);
      std::string key;
      words >> key;
      if (key == "screen") {
        words >> art.screen;
      } else if (key == "size") {
        words >> art.width >> art.height;
      } else if (key == "palette") {
        std::string name;
        words >> name;
        for (std::size_t p = 0; p < kPalettes.size(); ++p)
          if (name == kPalettes[p].name) art.palette = static_cast<int>(p);
        if (art.palette < 0) Fail(path, lineNo, "unknown palette '" + name + "'");
      } else if (key == "spare") {
        if (!(words >> art.spareRow) || art.spareRow < 1 || art.spareRow >= kFullHeight)
          Fail(path, lineNo,
               "the spare row must be 1.." + std::to_string(kFullHeight - 1) +
                   ": the last row holds the keys");
      } else if (key == "chars") {
        if (art.screen < 1 || art.screen > kMaxScreens) Fail(path, lineNo, "screen number must be 1..255");
        if (art.width < 1 || art.width > 80 || art.height < 1 || art.height > kFullHeight)
          Fail(path, lineNo, "size must be 1..80 by 1..25");
        if (art.palette < 0) Fail(path, lineNo, "no palette given");
        const bool full = art.width == kFullWidth && art.height == kFullHeight;
        if (full && art.spareRow == 0)
          Fail(path, lineNo, "a full screen needs a 'spare' line: the row a 24-line terminal leaves out");
        if (!full && art.spareRow != 0) Fail(path, lineNo, "only a full 80x25 screen has a spare row");
        section = Section::Chars;
      } else {
        Fail(path, lineNo, "unknown header line '" + key + "'");
      }
      continue;
    }
    const int rowsDone =
        static_cast<int>((section == Section::Chars ? art.chars.size() : art.attrs.size())) / art.width;
    if (section == Section::Chars && rowsDone == art.height) {
      if (line != "attrs") Fail(path, lineNo, "expected 'attrs' after the character rows");
      section = Section::Attrs;
      continue;
    }
    if (section == Section::Attrs && rowsDone == art.height) {
      if (!line.empty()) Fail(path, lineNo, "text after the attribute rows");
      continue;
    }
    if (section == Section::Chars) {
      int cells = 0;
      std::size_t pos = 0;
      while (pos < line.size()) {
        auto ch = DecodeUtf8(line, pos);
        if (!ch) Fail(path, lineNo, "malformed UTF-8");
        auto byte = UnicodeToCp437(*ch);
        if (!byte) Fail(path, lineNo, "character U+" + std::to_string(*ch) + " has no code page 437 glyph");
        if (++cells > art.width) Fail(path, lineNo, "row is wider than the screen");
        art.chars.push_back(*byte);
      }
      for (; cells < art.width; ++cells) art.chars.push_back(' ');
    } else {
      if (static_cast<int>(line.size()) != art.width)
        Fail(path, lineNo, "attribute row must have exactly " + std::to_string(art.width) + " digits");
      const auto entries = kPalettes[static_cast<std::size_t>(art.palette)].mono.size();
      for (char c : line) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) Fail(path, lineNo, "attribute digits are hexadecimal");
        if (static_cast<std::size_t>(v) >= entries) Fail(path, lineNo, "palette index beyond the palette");
        art.attrs.push_back(static_cast<std::uint8_t>(v));
      }
    }
  }
  const auto cells = static_cast<std::size_t>(art.width * art.height);
  if (section != Section::Attrs || art.chars.size() != cells || art.attrs.size() != cells)
    Fail(path, lineNo,
         "incomplete art: need " + std::to_string(art.height) + " character rows and " +
             std::to_string(art.height) + " attribute rows");
  // A spare row is left out on a short terminal, so what it says would be lost.
  for (int c = 0; art.spareRow > 0 && c < art.width; ++c) {
    const auto ch = art.chars[static_cast<std::size_t>((art.spareRow - 1) * art.width + c)];
    if (std::isalnum(ch)) Fail(path, 0, "the spare row " + std::to_string(art.spareRow) + " holds text");
  }
  return art;
}

void EncodeImage(const Art& art, std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(art.width));
  out.push_back(static_cast<std::uint8_t>(art.height));
  const std::size_t cells = art.chars.size();
  // Attribute runs: 12-bit length split round the 4-bit palette index.
  for (std::size_t i = 0; i < cells;) {
    std::size_t n = 1;
    while (i + n < cells && art.attrs[i + n] == art.attrs[i] && n < 4095) ++n;
    const auto word = static_cast<unsigned>(n & 0xFF) | (static_cast<unsigned>(art.attrs[i]) << 8) |
                      static_cast<unsigned>((n >> 8) << 12);
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
    i += n;
  }
  // Character runs: a literal byte, or zero, length, character.
  for (std::size_t i = 0; i < cells;) {
    std::size_t n = 1;
    while (i + n < cells && art.chars[i + n] == art.chars[i] && n < 255) ++n;
    const std::uint8_t ch = art.chars[i];
    if (n >= 4 || ch == 0) {
      out.push_back(0);
      out.push_back(static_cast<std::uint8_t>(n));
      out.push_back(ch);
    } else {
      for (std::size_t k = 0; k < n; ++k) out.push_back(ch);
    }
    i += n;
  }
}

std::vector<std::uint8_t> BuildBlock(const std::map<int, Art>& arts) {
  const int screens = static_cast<int>(arts.size());
  const std::array<std::size_t, 3> paletteOffsets = PaletteOffsets(screens);
  std::vector<std::uint8_t> block(ImagesOffset(screens), 0);
  block[0] = static_cast<std::uint8_t>(screens);
  for (std::size_t p = 0; p < kPalettes.size(); ++p) {
    std::size_t at = paletteOffsets[p];
    block[at++] = static_cast<std::uint8_t>(kPalettes[p].mono.size());
    for (auto a : kPalettes[p].mono) block[at++] = a;
    for (auto a : kPalettes[p].colour) block[at++] = a;
  }
  for (int n = 1; n <= screens; ++n) {
    const Art& art = arts.at(n);
    const std::size_t offset = block.size();
    if (offset > 0xFFFF) throw ArtError{"the library block outgrows 16-bit offsets"};
    const std::size_t entry = 1 + 4 * static_cast<std::size_t>(n - 1);
    const std::size_t paletteOffset = paletteOffsets[static_cast<std::size_t>(art.palette)];
    block[entry] = static_cast<std::uint8_t>(offset & 0xFF);
    block[entry + 1] = static_cast<std::uint8_t>(offset >> 8);
    block[entry + 2] = static_cast<std::uint8_t>(paletteOffset & 0xFF);
    block[entry + 3] = static_cast<std::uint8_t>(paletteOffset >> 8);
    EncodeImage(art, block);
  }
  if (block.size() > 0x10000) throw ArtError{"the library block outgrows 16-bit offsets"};
  return block;
}

// Writes text to path unless it already holds it, so that nothing is rebuilt
// needlessly.
void WriteIfChanged(const std::string& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::stringstream existing;
    existing << old.rdbuf();
    if (existing.str() == text) return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) throw ArtError{path + ": cannot write"};
}

void WriteSource(const std::string& path, const std::vector<std::uint8_t>& block,
                 const std::map<int, Art>& arts) {
  std::ostringstream out;
  out << "// Generated by screen_encoder from src/screen/library; do not edit.\n"
         "#include \"screen/screen_library.h\"\n\n"
         "namespace vantrell {\n\nnamespace {\n\nconstexpr std::uint8_t kBlock["
      << block.size() << "] = {";
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (i % 16 == 0) out << "\n   ";
    out << " " << static_cast<unsigned>(block[i]) << ",";
  }
  out << "\n};\n\n// The spare row of each screen, by number; 0 for the screens smaller than the whole.\n"
         "constexpr std::uint8_t kSpareRows["
      << arts.size() + 1 << "] = {0,";
  for (const auto& [n, art] : arts) out << " " << art.spareRow << ",";
  out << "};\n\n}  // namespace\n\nstd::span<const std::uint8_t> ScreenLibraryBlock() { return kBlock; "
         "}\n\n"
         "int SpareRow(int screen) {\n"
         "  return screen >= 1 && screen <= kScreenCount ? kSpareRows[screen] : 0;\n"
         "}\n\n"
         "}  // namespace vantrell\n";
  WriteIfChanged(path, out.str());
}

// "07-fuel-grid.txt" names its screen FuelGrid; the number in front must be
// the screen's own, so that the file names read in library order.
std::string EnumeratorName(const std::string& path, int screen) {
  std::string base = path.substr(path.find_last_of('/') + 1);
  if (base.size() > 4 && base.ends_with(".txt")) base.resize(base.size() - 4);
  const auto dash = base.find('-');
  // Built by appending: GCC 12 sees a false overlap in `"0" + std::to_string(...)` (-Wrestrict).
  std::string number = screen < 10 ? "0" : "";
  number.append(std::to_string(screen));
  if (dash == std::string::npos || base.substr(0, dash) != number)
    Fail(path, 0, "the file name must start with the screen number as two digits and a dash");
  std::string name;
  bool upper = true;
  for (const char ch : base.substr(dash + 1)) {
    if (ch == '-') {
      upper = true;
    } else if (std::isalnum(static_cast<unsigned char>(ch))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      upper = false;
    } else {
      Fail(path, 0, "the file name may hold only letters, digits and dashes after the number");
    }
  }
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
    Fail(path, 0, "the file name needs a word after the number");
  return name;
}

void WriteHeader(const std::string& path, const std::map<int, Art>& arts) {
  std::ostringstream out;
  out << "// Generated by screen_encoder from the names of src/screen/library/*.txt; do not edit.\n"
         "#pragma once\n\nnamespace vantrell {\n\n"
         "// The screens of the library; each value is the screen's number in the block.\n"
         "enum class ScreenId {\n";
  for (const auto& [n, art] : arts) out << "  " << art.name << " = " << n << ",\n";
  out << "};\n\n// How many screens the library holds, numbered 1 to this.\n"
      << "inline constexpr int kScreenCount = " << arts.size() << ";\n\n}  // namespace vantrell\n";
  WriteIfChanged(path, out.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: screen_encoder OUTPUT.cpp OUTPUT.h ART.txt...\n";
    return 2;
  }
  try {
    std::map<int, Art> arts;
    std::map<int, std::string> files;
    std::map<std::string, std::string> names;
    for (int i = 3; i < argc; ++i) {
      Art art = ReadArt(argv[i]);
      art.name = EnumeratorName(argv[i], art.screen);
      if (names.count(art.name))
        Fail(argv[i], 0, "the name " + art.name + " is also taken by " + names[art.name]);
      names[art.name] = argv[i];
      if (files.count(art.screen))
        Fail(argv[i], 0, "screen " + std::to_string(art.screen) + " is also in " + files[art.screen]);
      files[art.screen] = argv[i];
      arts[art.screen] = std::move(art);
    }
    for (int n = 1; n <= static_cast<int>(arts.size()); ++n) {
      if (!arts.count(n)) throw ArtError{"no art for screen " + std::to_string(n)};
    }
    WriteSource(argv[1], BuildBlock(arts), arts);
    WriteHeader(argv[2], arts);
  } catch (const ArtError& e) {
    std::cerr << "screen_encoder: " << e.message << "\n";
    return 1;
  }
  return 0;
}
