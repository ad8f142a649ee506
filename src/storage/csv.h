#pragma once
#include <concepts>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// Comma-separated values as spreadsheets exchange them (RFC 4180): fields
// separated by commas, records ended by CR LF, a field holding a comma, a
// quote or a line break enclosed in quotes with its quotes doubled.

// Builds CSV text a field at a time.
class CsvWriter {
 public:
  // A field, quoted where it must be.
  void Field(std::string_view text);
  // Ends the record with CR LF.
  void EndRecord();

  // The records written so far; the writer is left empty.
  std::string Take();

 private:
  std::string text_;
  bool inRecord_ = false;
};

// Where and why a text is not CSV.
struct CsvSyntaxError {
  int line = 0;
  int column = 0;  // the field, from 1
  std::string what;
};

struct CsvField {
  // Without its quotes: a part of the text read, or of the table's own copy
  // where quotes in it were undone.
  std::string_view text;
  int line = 0;         // where the field starts, from 1
  bool quoted = false;  // whether it was written in quotes
};

struct CsvRecord {
  std::vector<CsvField> fields;
  int line = 0;  // where the record starts, from 1
};

// Every record of a text; on a fault in the CSV itself, the records before
// it and the fault. The fields are views into the text read, which must
// outlive the table, and into the table itself: it moves but is not copied.
struct CsvTable {
  CsvTable() = default;
  CsvTable(CsvTable&&) = default;
  CsvTable& operator=(CsvTable&&) = default;

  std::vector<CsvRecord> records;
  std::optional<CsvSyntaxError> error;
  // The texts of the quoted fields that are not the text between their
  // quotes as it stands (a doubled quote is one). A deque, so that they
  // stay where they are as it grows.
  std::deque<std::string> unquotedTexts;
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

class CsvScanner;

// Reads a text's records one at a time, with the rules of ReadCsv below,
// for a reader that needs no table of them all: the fields view the text
// read, which must outlive them, and the texts kept in unquotedTexts.
class CsvReader {
 public:
  CsvReader(std::string_view text, const CsvDialect& dialect, std::deque<std::string>& unquotedTexts);
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;
  ~CsvReader();

  // The next record, in place of what record held; false at the end of the
  // text or at a fault in the CSV, which error() then gives.
  bool Next(CsvRecord& record);
  const std::optional<CsvSyntaxError>& error() const { return error_; }

 private:
  std::unique_ptr<CsvScanner> in_;
  std::deque<std::string>& unquotedTexts_;
  std::string unquoted_;  // a quoted field's text with its quotes undone
  std::optional<CsvSyntaxError> error_;
};

// Splits a text into records. Records may end in CR LF or LF alone; an
// empty line holds no record and is skipped, and a leading byte-order mark
// is ignored. Reading stops at a quote that is never closed or a quote
// where no quote may stand.
CsvTable ReadCsv(std::string_view text, const CsvDialect& dialect = {});
// A string that dies with the call would leave the fields viewing nothing.
template <std::same_as<std::string> Text>
CsvTable ReadCsv(Text&& text, const CsvDialect& dialect = {}) = delete;

}  // namespace vantrell
