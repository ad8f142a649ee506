#include "storage/csv.h"

#include <array>
#include <memory>

namespace vantrell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool NeedsQuotes(std::string_view text) { return text.find_first_of(",\"\r\n") != std::string_view::npos; }

}  // namespace

// Reads text one character at a time, counting lines.
class CsvScanner {
 public:
  CsvScanner(std::string_view text, const CsvDialect& dialect) : text_(text), dialect_(dialect) {
    if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
    for (const char c : {'"', '\n', '\r', '\\'}) quotedStops_[Byte(c)] = unquotedStops_[Byte(c)] = true;
    unquotedStops_[Byte(dialect.delimiter)] = true;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The character ahead places on, or '\0' past the end.
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  int line() const { return line_; }
  std::size_t position() const { return pos_; }
  // The text from start to here.
  std::string_view Since(std::size_t start) const { return text_.substr(start, pos_ - start); }
  // True at the end of a record: LF, or CR LF (or a CR alone, where the
  // dialect says so).
  bool AtRecordEnd(std::size_t ahead = 0) const {
    if (pos_ + ahead >= text_.size()) return false;
    const char c = Peek(ahead);
    return c == '\n' || (c == '\r' && (dialect_.bareCrEndsRecords || Peek(ahead + 1) == '\n'));
  }
  // True where a field ends: at the end of the text, a delimiter or a
  // record end.
  bool AtFieldEnd(std::size_t ahead = 0) const {
    return pos_ + ahead >= text_.size() || Peek(ahead) == dialect_.delimiter || AtRecordEnd(ahead);
  }
  void SkipRecordEnd() {
    pos_ += Peek() == '\r' && Peek(1) == '\n' ? 2 : 1;
    ++line_;
  }
  // Past the end of a field, which stands at a delimiter, a record end or
  // the end of the text: true when another field of the record follows.
  bool NextField() {
    if (AtEnd()) return false;
    if (Peek() == dialect_.delimiter) {
      ++pos_;
      return true;
    }
    SkipRecordEnd();
    return false;
  }
  // Takes the characters before the next quote, backslash, line break or
  // (for an unquoted field) delimiter: a field's ordinary text at once,
  // since an export of many thousand rows is read a character at a time
  // otherwise.
  std::string_view TakePlain(bool toDelimiter) {
    const std::array<bool, 256>& stops = toDelimiter ? unquotedStops_ : quotedStops_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !stops[Byte(text_[pos_])]) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  char Take() {
    const char c = text_[pos_++];
    if (c == '\n' || (c == '\r' && dialect_.bareCrEndsRecords && Peek() != '\n')) ++line_;
    return c;
  }
  // True when no quote stands between here and the end of the field's line
  // (the next delimiter or line break).
  bool NoQuoteBeforeFieldEnd() const {
    for (std::size_t at = pos_; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == dialect_.delimiter || c == '\n' || c == '\r') return true;
      if (c == '"') return false;
    }
    return true;
  }

  const CsvDialect& dialect() const { return dialect_; }
  // The text read, without its byte-order mark.
  std::string_view text() const { return text_; }

 private:
  static std::size_t Byte(char c) { return static_cast<unsigned char>(c); }

  std::string_view text_;
  CsvDialect dialect_;
  // The characters where TakePlain stops, inside quotes and outside.
  std::array<bool, 256> quotedStops_{};
  std::array<bool, 256> unquotedStops_{};
  std::size_t pos_ = 0;
  int line_ = 1;
};

namespace {

// A quoted field, from its opening quote to its closing one.
bool ReadQuoted(CsvScanner& in, const CsvDialect& dialect, std::string& text, CsvSyntaxError& error,
                int column) {
  const int startLine = in.line();
  in.Take();
  while (true) {
    text += in.TakePlain(false);
    if (in.AtEnd()) {
      error = {startLine, column, "the quoted field that starts here is never closed"};
      return false;
    }
    const char c = in.Take();
    if (c == '\\' && dialect.backslashEscapes && in.Peek() == '"') {
      text += in.Take();
      continue;
    }
    if (c != '"') {
      text += c;
      continue;
    }
    if (!dialect.lenientQuotes) {
      if (in.AtEnd() || in.Peek() != '"') break;
      text += in.Take();
      continue;
    }
    // Read leniently, a quote closes the field where the field then ends,
    // or where no other quote follows before it ends (the text after it
    // joins the field); any other quote is text, a doubled one a single one
    // unless the second of them ends the field.
    if (in.AtFieldEnd()) break;
    if (in.Peek() == '"' && in.AtFieldEnd(1)) {
      text += '"';
      in.Take();
      break;
    }
    if (in.Peek() == '"') {
      text += in.Take();
    } else if (in.NoQuoteBeforeFieldEnd()) {
      while (!in.AtFieldEnd()) text += in.Take();
      break;
    } else {
      text += '"';
    }
  }
  if (!in.AtFieldEnd()) {
    error = {in.line(), column, "text after the closing quote of a quoted field"};
    return false;
  }
  return true;
}

// An unquoted field is the text up to its end as it stands.
bool ReadUnquoted(CsvScanner& in, const CsvDialect& dialect, std::string_view& text, CsvSyntaxError& error,
                  int column) {
  const std::size_t start = in.position();
  while (true) {
    in.TakePlain(true);
    if (in.AtFieldEnd()) break;
    if (in.Peek() == '"' && !dialect.lenientQuotes) {
      error = {in.line(), column, "a quote inside a field that does not start with one"};
      return false;
    }
    in.Take();  // a CR without an LF after it is text, too
  }
  text = in.Since(start);
  return true;
}

}  // namespace

void CsvWriter::Field(std::string_view text) {
  if (inRecord_) text_ += ',';
  inRecord_ = true;
  if (!NeedsQuotes(text)) {
    text_ += text;
    return;
  }
  text_ += '"';
  for (const char c : text) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

void CsvWriter::EndRecord() {
  text_ += "\r\n";
  inRecord_ = false;
}

std::string CsvWriter::Take() {
  std::string text;
  text.swap(text_);
  inRecord_ = false;
  return text;
}

namespace {

// The record that starts at or after in, into record; false at the end of
// the text or at a fault in the CSV, which error then holds. A quoted field
// whose quotes were undone gets a text of its own in texts; unquoted is room
// for it.
bool ReadRecord(CsvScanner& in, std::string& unquoted, std::deque<std::string>& texts, CsvRecord& record,
                std::optional<CsvSyntaxError>& error) {
  record.fields.clear();
  while (in.AtRecordEnd()) in.SkipRecordEnd();
  if (in.AtEnd()) return false;
  record.line = in.line();
  do {
    CsvField field;
    field.line = in.line();
    const int column = static_cast<int>(record.fields.size()) + 1;
    CsvSyntaxError fault;
    field.quoted = in.Peek() == '"';
    const std::size_t start = in.position();
    unquoted.clear();
    const bool ok = field.quoted ? ReadQuoted(in, in.dialect(), unquoted, fault, column)
                                 : ReadUnquoted(in, in.dialect(), field.text, fault, column);
    if (!ok) {
      error = std::move(fault);
      record.fields.clear();
      return false;
    }
    if (field.quoted) {
      // Most quoted fields hold just what stands between their quotes;
      // the others keep a text of their own.
      const std::string_view between = in.text().substr(start + 1, unquoted.size());
      field.text = between == unquoted ? between : texts.emplace_back(unquoted);
    }
    record.fields.push_back(field);
  } while (in.NextField());
  return true;
}

}  // namespace

CsvReader::CsvReader(std::string_view text, const CsvDialect& dialect, std::deque<std::string>& unquotedTexts)
    : in_(std::make_unique<CsvScanner>(text, dialect)), unquotedTexts_(unquotedTexts) {}

CsvReader::~CsvReader() = default;

bool CsvReader::Next(CsvRecord& record) {
  if (error_) {
    record.fields.clear();
    return false;
  }
  return ReadRecord(*in_, unquoted_, unquotedTexts_, record, error_);
}

CsvTable ReadCsv(std::string_view text, const CsvDialect& dialect) {
  CsvTable table;
  CsvScanner in(text, dialect);
  std::string unquoted;
  while (true) {
    CsvRecord record;
    // Rows are mostly as long as the one before.
    if (!table.records.empty()) record.fields.reserve(table.records.back().fields.size());
    if (!ReadRecord(in, unquoted, table.unquotedTexts, record, table.error)) return table;
    table.records.push_back(std::move(record));
  }
}

}  // namespace vantrell
