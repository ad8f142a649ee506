/*
 * Turns CSV text into rows and lets the readers fetch values by column name or position, each with
 * the place it came from for use in fault messages. A reader steps through ExportRows, builds an
 * ExportColumns from each header row and passes later rows to Value. Both classes put the strings
 * they need into the TrackerExport, which therefore has to outlive them.
 */
#include "storage/tracker_columns.h"

#include "storage/letter_case.h"

namespace vantrell {

ExportRows::ExportRows(std::string_view text, std::size_t file, TrackerExport& out, const CsvDialect& dialect)
    : reader_(text, dialect, out.unquotedTexts.emplace_back()), file_(file) {}

bool ExportRows::Next(const CsvRecord*& record) {
  if (reader_.Next(row_)) {
    record = &row_;
    return true;
  }
  // The CSV reader returns false for a fault as well as for the end of the text, so the error must
  // be checked before the end is reported.
  if (const auto& error = reader_.error())
    throw ExportFaultError{{file_, error->line, error->column, "", error->what}};
  return false;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameWord(std::string_view text, std::string_view word) { return EqualIgnoringCase(Trimmed(text), word); }

ExportColumns::ExportColumns(const CsvRecord& header, TrackerExport& out)
    : names_(&out.headers.emplace_back()), line_(header.line) {
  std::vector<std::string>& names = out.headers.back();
  for (const CsvField& field : header.fields) names.emplace_back(Trimmed(field.text));
}

int ExportColumns::Find(std::string_view name) const {
  // When a header names a column twice, the first one is found; the second can be reached only by
  // its position.
  for (std::size_t i = 0; i < size(); ++i) {
    if (EqualIgnoringCase(Name(static_cast<int>(i)), name)) return static_cast<int>(i);
  }
  return -1;
}

int ExportColumns::FindStartingWith(std::string_view prefix) const {
  for (std::size_t i = 0; i < size(); ++i) {
    const std::string_view name = Name(static_cast<int>(i));
    if (name.size() >= prefix.size() && EqualIgnoringCase(name.substr(0, prefix.size()), prefix)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int ExportColumns::Require(std::string_view name, std::size_t file) const {
  const int column = Find(name);
  if (column < 0) FailInFile(file, line_, "the header has no column \"" + std::string(name) + "\"");
  return column;
}

ExportValue ExportColumns::Value(const CsvRecord& row, int column) const {
  ExportValue value;
  value.line = row.line;
  if (column < 0) return value;
  value.column = column + 1;
  // Header and row are checked separately, as either may be the longer: a short row still gives
  // the column's name, and a surplus field still gives its text.
  if (static_cast<std::size_t>(column) < size()) value.columnName = &Name(column);
  if (static_cast<std::size_t>(column) < row.fields.size()) {
    const CsvField& field = row.fields[static_cast<std::size_t>(column)];
    value.text = Trimmed(field.text);
    value.line = field.line;
  }
  return value;
}

}  // namespace vantrell
