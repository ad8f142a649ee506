#include "storage/vehicle_file_header.h"

#include "storage/vehicle_file_version.h"

namespace vantrell {

namespace {

constexpr char kEndOfText = 0x1A;
constexpr std::string_view kLineEnd = "\r\n";

// One text line from pos: its characters up to CR, LF or the end-of-text
// marker (at most limit of them); the rest of the line is skipped. After the
// marker nothing more is read.
std::string ReadLine(std::string_view text, std::size_t& pos, std::size_t limit) {
  std::string line;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == kEndOfText) {
      pos = text.size();
      break;
    }
    ++pos;
    if (c == '\n') break;
    if (c == '\r') {
      // Skip to the end of the line; a CR does not end it by itself.
      while (pos < text.size() && text[pos] != '\n' && text[pos] != kEndOfText) ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
      break;
    }
    if (line.size() < limit) line += c;
  }
  return line;
}

}  // namespace

std::string BuildFileHeader(std::string_view programLine, std::string_view description) {
  std::string text;
  text += kSignatureLine;
  text += kLineEnd;
  text += programLine.substr(0, kMaxDescriptionLength);
  text += kLineEnd;
  text += description.substr(0, kMaxDescriptionLength);
  text += kLineEnd;
  text += kEndOfText;
  text.resize(kFileHeaderSize, '\0');
  return text;
}

FileHeaderLines ReadHeaderLines(std::string_view fileStart) {
  FileHeaderLines lines;
  std::size_t pos = 0;
  lines.signature = ReadLine(fileStart, pos, kMaxHeaderLineLength);
  lines.programLine = ReadLine(fileStart, pos, kMaxHeaderLineLength);
  lines.description = ReadLine(fileStart, pos, kMaxDescriptionLength);
  return lines;
}

bool HasVehicleSignature(const FileHeaderLines& lines) {
  return lines.signature == kSignatureLine && IsVehicleProgramLine(lines.programLine);
}

}  // namespace vantrell
