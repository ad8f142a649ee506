/*
 * Checks a CSV writer and reader against texts spelled out byte by byte. Record runs one record
 * through a fresh CsvWriter, and ReadAll turns the table from ReadCsv into owned strings, starting
 * lines and the fault, so that whole results compare at once. The tests cover quoting, the round
 * trip, line counting, faults and looser dialects. They use CsvTable directly where a field's
 * quoted flag or the lifetime of its text is the point.
 */
#include "storage/csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrell {
namespace {

// The texts and lines of every record of a text, and its fault.
struct ReadBack {
  std::vector<std::vector<std::string>> texts;
  std::vector<int> lines;
  std::optional<CsvSyntaxError> error;
};

ReadBack ReadAll(std::string_view text, const CsvDialect& dialect = {}) {
  const CsvTable table = ReadCsv(text, dialect);
  ReadBack read;
  for (const CsvRecord& record : table.records) {
    read.texts.emplace_back();
    // The field's text is a view, and the table it may point into is gone when ReadAll returns, so
    // the characters are copied here.
    for (const CsvField& field : record.fields) read.texts.back().emplace_back(field.text);
    read.lines.push_back(record.line);
  }
  read.error = table.error;
  return read;
}

std::string Record(const std::vector<std::string>& fields) {
  CsvWriter csv;
  for (const std::string& field : fields) csv.Field(field);
  csv.EndRecord();
  return csv.Take();
}

TEST(CsvTest, FieldsAreQuotedOnlyWhereTheyMustBe) {
  struct Case {
    std::vector<std::string> fields;
    std::string record;
  };
  // A comma, a quote, LF or CR calls for quotes, while spaces at either end do not. One empty
  // field comes out as a bare line end, which the reader skips as an empty line, so that record
  // does not survive a round trip.
  const Case cases[] = {
      {{"a", "b c", ""}, "a,b c,\r\n"},
      {{"1,5"}, "\"1,5\"\r\n"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
      {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
      {{" leading", "trailing "}, " leading,trailing \r\n"},
      {{""}, "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Record(c.fields), c.record) << c.record;
}

TEST(CsvTest, RecordsFollowOneAnotherAndTakingEmptiesTheWriter) {
  CsvWriter csv;
  std::string expected;
  for (int r = 0; r < 50; ++r) {
    for (int f = 0; f < 20; ++f) {
      const std::string text = std::to_string(r * 100 + f);
      // Fields 0, 3, 6 and so on end in a comma and must be quoted: r = 1, f = 3 is written as
      // "103," with its quotes, and its neighbour f = 4 as plain 104.
      csv.Field(f % 3 == 0 ? text + "," : text);
      expected += f % 3 == 0 ? "\"" + text + ",\"" : text;
      expected += f < 19 ? "," : "\r\n";
    }
    csv.EndRecord();
  }
  EXPECT_EQ(csv.Take(), expected);
  EXPECT_EQ(csv.Take(), "");  // taking leaves the writer empty
}

TEST(CsvTest, WrittenRecordsReadBackAsTheyWere) {
  // The last record has three empty fields and not one: its commas keep the line from being empty,
  // so it is read back and not skipped.
  const std::vector<std::vector<std::string>> records = {
      {"Month", "Fuel, oil", "\"Quoted\""}, {"a\r\nb", "", "é"}, {"", "", ""}};
  std::string text;
  for (const auto& r : records) text += Record(r);
  const ReadBack read = ReadAll(text);
  ASSERT_FALSE(read.error) << read.error->what;
  EXPECT_EQ(read.texts, records);
}

TEST(CsvTest, AFieldTellsWhetherItWasQuoted) {
  const CsvTable table = ReadCsv("a,\"b\",\"\",,\"x\"\"y\"\r\n");
  ASSERT_FALSE(table.error);
  ASSERT_EQ(table.records.size(), 1u);
  std::vector<bool> quoted;
  for (const CsvField& field : table.records[0].fields) quoted.push_back(field.quoted);
  EXPECT_EQ(quoted, (std::vector<bool>{false, true, true, false, true}));
}

// The fields view the text read and the table's own texts for fields whose
// quotes were undone, short ones among them; moving the table keeps both.
TEST(CsvTest, FieldsStayWhereTheyWereAsTheTableMoves) {
  const std::string text = "\"a\"\"b\",\"a long field with \"\"quotes\"\" in it\",plain,\"as it stands\"\r\n";
  const std::vector<std::string> fields = {"a\"b", "a long field with \"quotes\" in it", "plain",
                                           "as it stands"};
  std::vector<CsvTable> tables;
  // Common standard libraries hold a string as short as a"b inside the string object itself, so
  // relocating such objects would leave views on the old place. Growing the vector puts that to
  // the test.
  for (int i = 0; i < 20; ++i) tables.push_back(ReadCsv(text));  // moved as the vector grows
  CsvTable moved = std::move(tables.front());
  // The remaining tables go before the fields are read, so moved must not depend on storage of
  // theirs.
  tables.clear();
  ASSERT_FALSE(moved.error);
  ASSERT_EQ(moved.records.size(), 1u);
  std::vector<std::string> read;
  for (const CsvField& field : moved.records[0].fields) read.emplace_back(field.text);
  EXPECT_EQ(read, fields);
}

TEST(CsvTest, ReadingTakesEitherLineEndSkipsEmptyLinesAndAByteOrderMark) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> fields;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"CR LF, no end on the last", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"empty lines", "\r\na\r\n\r\n\nb\r\n", {{"a"}, {"b"}}, {2, 5}},
      {"byte order mark", "\xEF\xBB\xBFMonth,x\r\n", {{"Month", "x"}}, {1}},
      {"trailing empty field", "a,\r\n", {{"a", ""}}, {1}},
      {"line break inside quotes moves the next line on", "\"x\ny\",z\nw\n", {{"x\ny", "z"}, {"w"}}, {1, 3}},
      {"lone CR is text", "a\rb,c\n", {{"a\rb", "c"}}, {1}},
      {"quoted fields to the end of the text",
       "a,\"b\"\r\n\"c\"\"d\",\"e\"",
       {{"a", "b"}, {"c\"d", "e"}},
       {1, 2}},
  };
  for (const Case& c : cases) {
    const ReadBack read = ReadAll(c.text);
    ASSERT_FALSE(read.error) << c.name << ": " << read.error->what;
    EXPECT_EQ(read.texts, c.fields) << c.name;
    EXPECT_EQ(read.lines, c.lines) << c.name;
  }
}

// Records of many fields, many of them with doubled quotes, after a short one.
TEST(CsvTest, LaterRecordsMayBeLongerAndHoldManyDoubledQuotes) {
  std::vector<std::vector<std::string>> records = {{"a"}};
  std::string text = "a\n";
  for (int r = 0; r < 3; ++r) {
    records.emplace_back();
    // Field 1 is say "1", written with its inner quotes doubled inside outer ones. The one-field
    // record ahead of these means the first record's width says nothing about the rest.
    for (int f = 0; f < 300; ++f) {
      const std::string n = std::to_string(f);
      records.back().push_back(f % 2 == 0 ? n : "say \"" + n + "\"");
      text += f % 2 == 0 ? n : "\"say \"\"" + n + "\"\"\"";
      text += f < 299 ? "," : "\r\n";
    }
  }
  const ReadBack read = ReadAll(text);
  ASSERT_FALSE(read.error) << read.error->what;
  EXPECT_EQ(read.texts, records);
}

TEST(CsvTest, BrokenQuotingIsRefusedWithItsLineAndField) {
  struct Case {
    std::string text;
    int records;  // read whole before the fault
    int line;
    int column;
    std::string what;
  };
  const Case cases[] = {
      {"a,b\nc,\"open\nnever closed\n", 1, 2, 2, "never closed"},
      {"a,b\"c\n", 0, 1, 2, "a quote inside a field"},
      {"a\n\"x\"y,b\n", 1, 2, 1, "text after the closing quote"},
      {"a\nb\n\"x\",\"y\"\"\"z\nc\n", 2, 3, 2, "text after the closing quote"},
  };
  for (const Case& c : cases) {
    const ReadBack read = ReadAll(c.text);
    ASSERT_TRUE(read.error) << c.text;
    EXPECT_EQ(read.texts.size(), static_cast<std::size_t>(c.records)) << c.text;
    EXPECT_EQ(read.error->line, c.line) << c.text;
    EXPECT_EQ(read.error->column, c.column) << c.text;
    EXPECT_NE(read.error->what.find(c.what), std::string::npos) << c.text << ": " << read.error->what;
  }
}

// Other programs' exports: semicolons, quotes escaped with a backslash,
// stray quotes and text after a closing quote, lines ended by a CR alone.
TEST(CsvTest, ADialectReadsWhatOtherProgramsWrite) {
  // The first flag turns on the backslash escape; the two after it, both set in lenient, let stray
  // quotes pass and end lines at a lone CR.
  const CsvDialect semicolons{';', true, false, false};
  const CsvDialect lenient{',', false, true, true};
  struct Case {
    const char* name;
    CsvDialect dialect;
    std::string text;
    std::vector<std::vector<std::string>> fields;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"semicolons, a comma is text",
       semicolons,
       "a;1,5;\"x;y\"\nb;;\n",
       {{"a", "1,5", "x;y"}, {"b", "", ""}},
       {1, 2}},
      {"backslash before a quote", semicolons, "\"say \\\"hi\\\"\";2\n", {{"say \"hi\"", "2"}}, {1}},
      {"a backslash before anything else stays", semicolons, "\"a\\b\";\"\"\n", {{"a\\b", ""}}, {1}},
      {"a note over two lines", semicolons, "\"x\ny\";1\nz\n", {{"x\ny", "1"}, {"z"}}, {1, 3}},
      {"text after the closing quote joins", lenient, "\"full\" 2,b\n", {{"full 2", "b"}}, {1}},
      {"quotes inside quotes", lenient, "\"No 154 \"west\"\",b\n", {{"No 154 \"west\"", "b"}}, {1}},
      {"doubled quotes still one", lenient, "\"a \"\"b\"\" c\",d\n", {{"a \"b\" c", "d"}}, {1}},
      {"a quote inside an unquoted field", lenient, "a\"b,c\n", {{"a\"b", "c"}}, {1}},
      {"lines ended by CR alone",
       lenient,
       "a,b\rc,d\r\r\"e\rf\"\rg\r",
       {{"a", "b"}, {"c", "d"}, {"e\rf"}, {"g"}},
       {1, 2, 4, 6}},
  };
  for (const Case& c : cases) {
    const ReadBack read = ReadAll(c.text, c.dialect);
    ASSERT_FALSE(read.error) << c.name << ": " << read.error->what;
    EXPECT_EQ(read.texts, c.fields) << c.name;
    EXPECT_EQ(read.lines, c.lines) << c.name;
  }
  // The default dialect still refuses what a lenient one takes.
  EXPECT_TRUE(ReadAll("\"full\" 2,b\n").error);
  // With the escape off, the quote after the backslash closes the field and y is text after it.
  EXPECT_TRUE(ReadAll("a;\"x\\\"y\";b\n", CsvDialect{';', false, false, false}).error);
}

}  // namespace
}  // namespace vantrell
