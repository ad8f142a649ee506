#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "storage/csv.h"
#include "storage/tracker_export.h"

namespace vantrell {

// The rows of one export file, read with its dialect one at a time: a
// fault in the CSV itself is an export fault of that file, once the rows
// before it are read. The texts of its quoted fields whose quotes were
// undone are kept in out, so that the records' values can be views into
// them; a row itself lasts only until the next.
class ExportRows {
 public:
  ExportRows(std::string_view text, std::size_t file, TrackerExport& out, const CsvDialect& dialect = {});
  // The next record; false at the end of the text.
  bool Next(const CsvRecord*& record);
  std::size_t file() const { return file_; }

 private:
  CsvReader reader_;
  CsvRecord row_;
  std::size_t file_;
};

// A field's text without the blanks around it.
std::string_view Trimmed(std::string_view text);

// The columns of a header, found by name without regard to case or the
// blanks around them.
class ExportColumns {
 public:
  ExportColumns() = default;
  // The names are kept in out, so that values can name their column by a
  // view.
  ExportColumns(const CsvRecord& header, TrackerExport& out);

  // The column's position from 0, or -1.
  int Find(std::string_view name) const;
  // The first column whose name starts with prefix, or -1.
  int FindStartingWith(std::string_view prefix) const;
  // As Find; a column that is not there is a fault of the header's line.
  int Require(std::string_view name, std::size_t file) const;
  const std::string& Name(int column) const { return (*names_)[static_cast<std::size_t>(column)]; }
  int line() const { return line_; }
  std::size_t size() const { return names_ == nullptr ? 0 : names_->size(); }

  // The value of column in row, trimmed, with its place; empty when the
  // column is -1 or the row is shorter.
  ExportValue Value(const CsvRecord& row, int column) const;
  std::string Text(const CsvRecord& row, int column) const { return std::string(Value(row, column).text); }

 private:
  const std::vector<std::string>* names_ = nullptr;
  int line_ = 0;
};

// True when text, letter case aside, is word.
bool SameWord(std::string_view text, std::string_view word);

}  // namespace vantrell
