#include "storage/tracker_columns.h"

#include "storage/letter_case.h"

namespace vantrell {

bool ExportRows::Next(CsvRecord& record) {
  if (next_ < table_.records.size()) {
    record = std::move(table_.records[next_++]);
    return true;
  }
  if (const auto& error = table_.error)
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

ExportColumns::ExportColumns(const CsvRecord& header) : line_(header.line) {
  for (const CsvField& field : header.fields) names_.emplace_back(Trimmed(field.text));
}

int ExportColumns::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (EqualIgnoringCase(names_[i], name)) return static_cast<int>(i);
  }
  return -1;
}

int ExportColumns::FindStartingWith(std::string_view prefix) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].size() >= prefix.size() &&
        EqualIgnoringCase(std::string_view(names_[i]).substr(0, prefix.size()), prefix)) {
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
  if (static_cast<std::size_t>(column) < names_.size())
    value.columnName = names_[static_cast<std::size_t>(column)];
  if (static_cast<std::size_t>(column) < row.fields.size()) {
    const CsvField& field = row.fields[static_cast<std::size_t>(column)];
    value.text = std::string(Trimmed(field.text));
    value.line = field.line;
  }
  return value;
}

}  // namespace vantrell
