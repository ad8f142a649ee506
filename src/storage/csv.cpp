#include "storage/csv.h"

#include <algorithm>
#include <array>

namespace vantrell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters that can end an unquoted field or make it wrong, and so
// make a written field quoted; a table per delimiter, as every character of
// a file is looked up.
constexpr std::array<bool, 256> SpecialCharacters(char delimiter) {
  std::array<bool, 256> special{};
  for (const char c : {delimiter, '"', '\r', '\n'}) special[static_cast<unsigned char>(c)] = true;
  return special;
}
constexpr std::array<bool, 256> kSpecial = SpecialCharacters(',');
constexpr std::array<bool, 256> kSpecialSemicolon = SpecialCharacters(';');

bool IsSpecial(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

bool NeedsQuotes(std::string_view text) { return std::any_of(text.begin(), text.end(), IsSpecial); }

// Reads text one character at a time, counting lines.
class CsvScanner {
 public:
  CsvScanner(const char* at, const char* end, int line, const CsvDialect& dialect)
      : at_(at),
        end_(end),
        line_(line),
        delimiter_(dialect.delimiter),
        bareCrEnds_(dialect.bareCrEndsRecords),
        special_(dialect.delimiter == ';' ? kSpecialSemicolon : kSpecial) {}

  bool AtEnd() const { return at_ == end_; }
  char Peek() const { return *at_; }
  int line() const { return line_; }
  const char* here() const { return at_; }
  // The text from start up to where the scanner stands.
  std::string_view From(const char* start) const { return {start, static_cast<std::size_t>(at_ - start)}; }
  // True at the end of a record: LF, or CR LF (or a CR alone, where the
  // dialect says so).
  bool AtRecordEnd() const {
    return !AtEnd() &&
           (*at_ == '\n' || (*at_ == '\r' && (bareCrEnds_ || (at_ + 1 != end_ && at_[1] == '\n'))));
  }
  // True where a field ends: at the end of the text, a delimiter or a record end.
  bool AtFieldEnd() const { return AtEnd() || *at_ == delimiter_ || AtRecordEnd(); }
  void SkipRecordEnd() {
    if (*at_ == '\r' && at_ + 1 != end_ && at_[1] == '\n') ++at_;
    ++at_;
    ++line_;
  }
  // Over characters that are none of the special ones, which hold no line
  // break.
  void SkipPlain() {
    while (at_ != end_ && !special_[static_cast<unsigned char>(*at_)]) ++at_;
  }
  // Past the end of a field, which stands at a comma, a record end or the
  // end of the text: true when another field of the record follows.
  bool NextField() {
    if (AtEnd()) return false;
    if (*at_ == delimiter_) {
      ++at_;
      return true;
    }
    SkipRecordEnd();
    return false;
  }
  char Take() {
    const char c = *at_++;
    if (c == '\n' || (c == '\r' && bareCrEnds_ && (at_ == end_ || *at_ != '\n'))) ++line_;
    return c;
  }
  // True when the character after the next one ends the field.
  bool FieldEndsAfterNext() const {
    CsvScanner after = *this;
    after.at_ += 1;
    return after.AtFieldEnd();
  }
  // True when no quote stands between here and the end of the field (the
  // next delimiter or line end).
  bool NoQuoteBeforeFieldEnd() const {
    for (const char* p = at_; p != end_ && *p != delimiter_ && *p != '\n' && *p != '\r'; ++p) {
      if (*p == '"') return false;
    }
    return true;
  }

 private:
  const char* at_;
  const char* end_;
  int line_;
  char delimiter_;
  bool bareCrEnds_;
  const std::array<bool, 256>& special_;
};

// A quoted field, from its opening quote to its closing one. Its text is
// the bytes between the quotes, unless it holds escaped quotes (or, read
// leniently, text after its closing quote): then copied is set and the
// text as it is meant is appended to copies.
bool ReadQuoted(CsvScanner& in, const CsvDialect& dialect, std::string& copies, std::string_view& text,
                bool& copied, CsvSyntaxError& error, int column) {
  const int startLine = in.line();
  in.Take();
  const char* const start = in.here();
  const std::size_t copyStart = copies.size();
  const char* plainFrom = start;  // the bytes not yet copied, when copying
  bool changed = false;
  // Copies what was read since plainFrom, up to end, then skip bytes.
  const auto copyUpTo = [&](const char* upTo, std::size_t skip) {
    copies.append(plainFrom, static_cast<std::size_t>(upTo - plainFrom));
    plainFrom = upTo + skip;
    changed = true;
  };
  const char* closing = nullptr;
  while (closing == nullptr) {
    if (in.AtEnd()) {
      error = {startLine, column, "the quoted field that starts here is never closed"};
      return false;
    }
    const char* const here = in.here();
    const char c = in.Take();
    if (c == '\\' && dialect.backslashEscapes && !in.AtEnd() && in.Peek() == '"') {
      copyUpTo(here, 1);  // the quote after it stays as text
      in.Take();
      continue;
    }
    if (c != '"') continue;
    if (!dialect.lenientQuotes) {
      if (in.AtEnd() || in.Peek() != '"') {
        closing = here;
        break;
      }
      copyUpTo(here, 1);
      in.Take();
      continue;
    }
    // Read leniently, a quote closes the field where the field then ends,
    // or where no other quote follows before it ends (the text after it
    // joins the field); any other quote is text, a doubled one a single one
    // unless the second of them ends the field.
    if (in.AtFieldEnd()) {
      closing = here;
    } else if (in.Peek() == '"' && in.FieldEndsAfterNext()) {
      in.Take();  // a quote at the end of the text, then the closing one
      closing = here + 1;
    } else if (in.Peek() == '"') {
      copyUpTo(here, 1);
      in.Take();
    } else if (in.NoQuoteBeforeFieldEnd()) {
      copyUpTo(here, 1);
      while (!in.AtFieldEnd()) in.Take();
      copyUpTo(in.here(), 0);
      closing = in.here();
    }
  }
  if (!in.AtFieldEnd()) {
    error = {in.line(), column, "text after the closing quote of a quoted field"};
    return false;
  }
  copied = changed;
  if (changed) {
    if (plainFrom < closing) copies.append(plainFrom, static_cast<std::size_t>(closing - plainFrom));
    text = std::string_view(copies).substr(copyStart);
  } else {
    text = std::string_view(start, static_cast<std::size_t>(closing - start));
  }
  return true;
}

bool ReadUnquoted(CsvScanner& in, const CsvDialect& dialect, std::string_view& text, CsvSyntaxError& error,
                  int column) {
  const char* const start = in.here();
  while (true) {
    in.SkipPlain();
    if (in.AtFieldEnd()) break;
    if (in.Peek() == '"' && !dialect.lenientQuotes) {
      error = {in.line(), column, "a quote inside a field that does not start with one"};
      return false;
    }
    in.Take();  // a CR without an LF after it, which is text
  }
  text = in.From(start);
  return true;
}

}  // namespace

void CsvWriter::Grow(std::size_t count) { buffer_.resize(std::max(2 * buffer_.size(), length_ + count)); }

void CsvWriter::Field(std::string_view text) {
  if (!NeedsQuotes(text)) {
    PlainField(text.size(), [&](char* at) { return std::copy(text.begin(), text.end(), at); });
    return;
  }
  // Each quote doubled, and the two around it.
  PlainField(2 * text.size() + 2, [&](char* at) {
    *at++ = '"';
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
  buffer_.resize(length_);
  std::string text;
  text.swap(buffer_);
  length_ = 0;
  inRecord_ = false;
  return text;
}

CsvReader::CsvReader(std::string_view text, const CsvDialect& dialect)
    : at_(text.data()), end_(text.data() + text.size()), dialect_(dialect) {
  if (text.starts_with(kByteOrderMark)) at_ += kByteOrderMark.size();
}

bool CsvReader::Next(CsvRecord& record) {
  fields_.clear();
  copies_.clear();
  copied_.clear();
  record = {};
  if (error_) return false;
  CsvScanner in(at_, end_, line_, dialect_);
  while (!in.AtEnd() && in.AtRecordEnd()) in.SkipRecordEnd();
  if (in.AtEnd()) {
    at_ = in.here();
    line_ = in.line();
    return false;
  }
  const int recordLine = in.line();
  int column = 0;
  CsvSyntaxError error;
  do {
    CsvField field;
    field.line = in.line();
    ++column;
    bool ok = true;
    if (!in.AtEnd() && in.Peek() == '"') {
      const std::size_t start = copies_.size();
      bool copied = false;
      ok = ReadQuoted(in, dialect_, copies_, field.text, copied, error, column);
      if (copied) copied_.push_back({fields_.size(), start, copies_.size() - start});
    } else {
      ok = ReadUnquoted(in, dialect_, field.text, error, column);
    }
    if (!ok) {
      error_ = std::move(error);
      fields_.clear();
      at_ = end_;
      return false;
    }
    fields_.push_back(field);
  } while (in.NextField());
  at_ = in.here();
  line_ = in.line();
  for (const Copied& c : copied_) fields_[c.field].text = std::string_view(copies_).substr(c.start, c.length);
  record = {fields_, recordLine};
  return true;
}

}  // namespace vantrell
