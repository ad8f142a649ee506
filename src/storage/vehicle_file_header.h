#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrell {

// The text block a vehicle file opens with: two signature lines, the
// description, the end-of-text marker, zeros up to 128 bytes. The file list
// reads only these lines, so a file can be recognised without decoding it.
inline constexpr std::size_t kFileHeaderSize = 128;
inline constexpr std::size_t kMaxDescriptionLength = 50;
// Header lines longer than this are cut when read; the signature is shorter.
inline constexpr std::size_t kMaxHeaderLineLength = 80;
inline constexpr std::string_view kSignatureLine = "PLW (c)Tresselby, Inc.";

// The 128-byte header block (returned as bytes) for the program line and a
// description; each is cut to its first 50 characters.
std::string BuildFileHeader(std::string_view programLine, std::string_view description);

// The first three lines of a file as a text reader sees them. A line ends at
// LF (CR LF is the form written; LF alone is accepted); its text stops at the
// first CR and at the 0x1A marker, which also ends the text of the file.
// Missing lines are empty.
struct FileHeaderLines {
  std::string signature;    // at most kMaxHeaderLineLength characters
  std::string programLine;  // at most kMaxHeaderLineLength characters
  std::string description;  // at most kMaxDescriptionLength characters
};

// Reads the lines from the first bytes of a file (kFileHeaderSize bytes are
// enough to recognise a vehicle file and read its whole description).
FileHeaderLines ReadHeaderLines(std::string_view fileStart);

// True when the first line is the signature and the second the program line
// of a version of the format, both exactly.
bool HasVehicleSignature(const FileHeaderLines& lines);

}  // namespace vantrell
