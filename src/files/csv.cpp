/*
 * Writes and reads comma-separated text. On the way out, fields go into a buffer that may be
 * longer than its contents, with length_ marking the end of what is written, until Take hands the
 * text over. On the way in, ReadCsv drives a CsvScanner and picks one of two readers by a field's
 * first character. The scanner alone holds the position and line count, so a reader that succeeds
 * must leave it on the comma, record end or text end after its field.
 */
#include "files/csv.h"

#include <algorithm>
#include <array>

namespace vantrell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters that can end an unquoted field or make it wrong, and so
// make a written field quoted; a table, as every character of a file is
// looked up.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> special{};
  for (const char c : {',', '"', '\r', '\n'}) special[static_cast<unsigned char>(c)] = true;
  return special;
}();

// A char may be signed; without the cast a byte above 127 could index before the table.
bool IsSpecial(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

bool NeedsQuotes(std::string_view text) { return std::any_of(text.begin(), text.end(), IsSpecial); }


// Reads text one character at a time, counting lines.
class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }
  int line() const { return line_; }
  // True at the end of a record: LF, or CR LF.
  bool AtRecordEnd() const {
    // A CR with no LF after it ends nothing: an unquoted field keeps it as text, and after a
    // closing quote it is an error.
    return !AtEnd() && (Peek() == '\n' || (Peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'));
  }
  void SkipRecordEnd() {
    if (Peek() == '\r') ++pos_;
    ++pos_;
    ++line_;
  }
  char Take() {
    const char c = text_[pos_++];
    if (c == '\n') ++line_;
    return c;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A quoted field, from its opening quote to its closing one.
bool ReadQuoted(CsvScanner& in, std::string& text, CsvSyntaxError& error, int column) {
  const int startLine = in.line();
  in.Take();
  while (true) {
    if (in.AtEnd()) {
      // The scanner stands at the end of the text by now, so the error names the line of the
      // opening quote.
      error = {startLine, column, "the quoted field that starts here is never closed"};
      return false;
    }
    const char c = in.Take();
    if (c != '"') {
      text += c;
      continue;
    }
    // Two quotes in a row stand for one: "a""b" reads as a"b.
    if (!in.AtEnd() && in.Peek() == '"') {
      text += in.Take();
      continue;
    }
    if (in.AtEnd() || in.Peek() == ',' || in.AtRecordEnd()) return true;
    error = {in.line(), column, "text after the closing quote of a quoted field"};
    return false;
  }
}

bool ReadUnquoted(CsvScanner& in, std::string& text, CsvSyntaxError& error, int column) {
  while (!in.AtEnd() && in.Peek() != ',' && !in.AtRecordEnd()) {
    if (in.Peek() == '"') {
      error = {in.line(), column, "a quote inside a field that does not start with one"};
      return false;
    }
    text += in.Take();
  }
  return true;
}

}  // namespace

void CsvWriter::Grow(std::size_t count) {
  // Doubling keeps repeated growth cheap; the second size serves an empty buffer or one long
  // field. With 100 characters, 90 used and 300 needed, it grows to 390, not 200.
  buffer_.resize(std::max(2 * buffer_.size(), length_ + count));
}

void CsvWriter::Field(std::string_view text) {
  if (!NeedsQuotes(text)) {
    PlainField(text.size(), [&](char* at) { return std::copy(text.begin(), text.end(), at); });
    return;
  }
  // Each quote doubled, and the two around it.
  PlainField(2 * text.size() + 2, [&](char* at) {
    *at++ = '"';
    // The room asked for fits a text of nothing but quotes. The text a"b asks for 8 characters and
    // fills 6, so the end returned can fall short of it.
    for (const char c : text) {
      if (c == '"') *at++ = '"';
      *at++ = c;
    }
    *at++ = '"';
    return at;
  });
}

void CsvWriter::EndRecord() {
  if (buffer_.size() - length_ < 2) Grow(2);
  buffer_[length_++] = '\r';
  buffer_[length_++] = '\n';
  inRecord_ = false;
}

std::string CsvWriter::Take() {
  // Cuts off the unused tail. The swap then leaves buffer_ empty, so length_ must return to 0 with
  // it.
  buffer_.resize(length_);
  std::string text;
  text.swap(buffer_);
  length_ = 0;
  inRecord_ = false;
  return text;
}

// On failure, rows still holds the records completed before the faulty one.
bool ReadCsv(std::string_view text, std::vector<CsvRow>& rows, CsvSyntaxError& error) {
  rows.clear();
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CsvScanner in(text);
  while (!in.AtEnd()) {
    if (in.AtRecordEnd()) {
      in.SkipRecordEnd();
      continue;
    }
    CsvRow row;
    row.line = in.line();
    while (true) {
      CsvField field;
      field.line = in.line();
      const int column = static_cast<int>(row.fields.size()) + 1;
      // After a comma that ends the text there is no character to peek at; ReadUnquoted then
      // yields an empty field, so "a," gives two fields.
      const bool ok = !in.AtEnd() && in.Peek() == '"' ? ReadQuoted(in, field.text, error, column)
                                                       : ReadUnquoted(in, field.text, error, column);
      if (!ok) return false;
      row.fields.push_back(std::move(field));
      if (in.AtEnd()) break;
      if (in.AtRecordEnd()) {
        in.SkipRecordEnd();
        break;
      }
      in.Take();  // the comma
    }
    rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace vantrell
