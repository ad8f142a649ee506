#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// Comma-separated values as spreadsheets exchange them (RFC 4180): fields
// separated by commas, records ended by CR LF, a field holding a comma, a
// quote or a line break enclosed in quotes with its quotes doubled.

// Writes records into one buffer, so that a table of many fields is built
// without a string of its own for each.
class CsvWriter {
 public:
  CsvWriter() = default;
  // Room for expectedLength characters from the start; the writer grows
  // past it when it must.
  explicit CsvWriter(std::size_t expectedLength) : buffer_(expectedLength, '\0') {}

  // A field, quoted where it must be.
  void Field(std::string_view text);
  // A field that put writes itself: put(at) writes at most maxLength
  // characters from at on and returns the end of what it wrote. They are
  // never quoted, so they must hold no comma, quote or line break: a number,
  // say.
  template <typename Put>
  void PlainField(std::size_t maxLength, Put put) {
    length_ = static_cast<std::size_t>(put(StartField(maxLength)) - buffer_.data());
  }
  // Ends the record with CR LF.
  void EndRecord();

  // The records written so far; the writer is left empty.
  std::string Take();

 private:
  // Writes the comma before a field unless it starts the record; returns
  // where the field goes, with room for length characters.
  char* StartField(std::size_t length) {
    if (buffer_.size() - length_ < length + 1) Grow(length + 1);
    char* at = buffer_.data() + length_;
    if (inRecord_) *at++ = ',';
    inRecord_ = true;
    return at;
  }
  // Makes room for count more characters.
  void Grow(std::size_t count);

  std::string buffer_;  // written up to length_; the rest is room
  std::size_t length_ = 0;
  bool inRecord_ = false;
};

// Where and why a text is not CSV.
struct CsvSyntaxError {
  int line = 0;
  int column = 0;  // the field, from 1
  std::string what;
};

struct CsvField {
  // The text read, without its quotes; it lies in the text that was read,
  // or for a field with doubled quotes in the reader.
  std::string_view text;
  int line = 0;  // where the field starts, from 1
};

struct CsvRecord {
  std::span<const CsvField> fields;
  int line = 0;  // where the record starts, from 1
};

// How a text other than this program's own writes its CSV. The default is
// the one above.
struct CsvDialect {
  char delimiter = ',';
  // A backslash before a quote inside quotes makes it text.
  bool backslashEscapes = false;
  // A quote inside an unquoted field is text, and inside quotes a quote that
  // neither ends the field nor has only text after it before the field ends
  // is text too; that text joins the field.
  bool lenientQuotes = false;
  // A CR alone ends a record, as LF and CR LF do.
  bool bareCrEndsRecords = false;
};

// Splits a text into records, one at a time, so that only one record's
// fields are held however long the text is. Records may end in CR LF or LF
// alone; an empty line holds no record and is skipped, and a leading
// byte-order mark is ignored. The text must outlive the reader.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text, const CsvDialect& dialect = {});
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record. Its fields stay as they are until the next call. False
  // at the end of the text, or at a quote that is never closed or a quote
  // where no quote may stand: then error() says where, and no record
  // follows.
  bool Next(CsvRecord& record);
  const std::optional<CsvSyntaxError>& error() const { return error_; }

 private:
  // A field whose doubled quotes were made single: its text is copies_
  // from start on, set once the record is read, as copies_ may move while
  // it grows.
  struct Copied {
    std::size_t field;
    std::size_t start;
    std::size_t length;
  };

  const char* at_;
  const char* end_;
  CsvDialect dialect_;
  int line_ = 1;
  std::optional<CsvSyntaxError> error_;
  std::vector<CsvField> fields_;  // those of the record last read
  std::string copies_;
  std::vector<Copied> copied_;
};

}  // namespace vantrell
