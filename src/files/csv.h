#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// Comma-separated values as spreadsheets exchange them (RFC 4180): fields
// separated by commas, records ended by CR LF, a field holding a comma, a
// quote or a line break enclosed in quotes with its quotes doubled.

// One record, each field quoted where it must be, ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

struct CsvField {
  std::string text;
  int line = 0;  // where the field starts, from 1
};

struct CsvRow {
  std::vector<CsvField> fields;
  int line = 0;  // where the record starts, from 1
};

// Where and why a text is not CSV.
struct CsvSyntaxError {
  int line = 0;
  int column = 0;  // the field, from 1
  std::string what;
};

// Splits text into records. Records may end in CR LF or LF alone; an empty
// line holds no record and is skipped, and a leading byte-order mark is
// ignored. False, with error filled, at a quote that is never closed or at
// a quote where no quote may stand.
bool ReadCsv(std::string_view text, std::vector<CsvRow>& rows, CsvSyntaxError& error);

}  // namespace vantrell
