// --help, the manual page and the parser name the same switches and options.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/command_line.h"
#include "cli/command_list.h"

namespace vantrell {
namespace {

// Holds the help text, the manual page and the parser's tables against each other. Long options
// are gathered into sets and compared for equality, so an option missing from a text fails as much
// as one the tables lack; switches and other wording are searched for as exact text. The manual is
// read anew for each test and cut into sections first, so a word counts just where it belongs. A
// manual that cannot be opened records a failure and yields an empty text.
std::string Manual() {
  std::ifstream in(VANTRELL_MANUAL);
  EXPECT_TRUE(in) << "no manual page at " << VANTRELL_MANUAL;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text of a section of the manual, from its ".SH NAME" to the next.
std::string Section(const std::string& manual, const std::string& name) {
  // The newlines on both sides make the heading a whole line, so "OPTIONS" does not match inside a
  // longer heading. An absent section comes back empty, and the newline before the next heading is
  // not part of the result.
  const std::string start = "\n.SH " + name + "\n";
  const auto from = manual.find(start);
  if (from == std::string::npos) return {};
  const auto to = manual.find("\n.SH ", from + start.size());
  return manual.substr(from + start.size(),
                       to == std::string::npos ? std::string::npos : to - from - start.size());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. The switches test replaces ", " by a text that
  // itself contains ", ", which would otherwise be found again without end. An empty "from" must
  // not be passed, as it matches everywhere.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Every "--word" in a text; the manual writes the dashes as "\-\-".
std::set<std::string> LongOptionsIn(const std::string& text) {
  // With the dashes made plain, one scan serves both the manual and the help text.
  const std::string plain = Replaced(text, "\\-", "-");
  std::set<std::string> names;
  for (auto at = plain.find("--"); at != std::string::npos; at = plain.find("--", at + 2)) {
    // A name runs over small letters and dashes: "--help," gives "help", and a "--" standing alone
    // gives nothing.
    auto end = at + 2;
    while (end < plain.size() && ((plain[end] >= 'a' && plain[end] <= 'z') || plain[end] == '-')) ++end;
    if (end > at + 2) names.insert(plain.substr(at + 2, end - at - 2));
    // The loop's step adds 2 again, so the next search starts exactly at the end of this name.
    at = end - 2;
  }
  return names;
}

std::set<std::string> Specified() {
  std::set<std::string> names;
  for (const LongOptionSpec& option : kLongOptionSpecs) names.insert(std::string(option.name));
  return names;
}

TEST(UsageAndManual, NameTheOptionsTheParserTakes) {
  for (const LongOptionSpec& option : kLongOptionSpecs) {
    std::vector<std::string> arguments = {"--" + std::string(option.name)};
    // An option that takes a value gets a dummy one, so that it is not refused for lacking it.
    if (!option.value.empty()) arguments.push_back("x");
    EXPECT_NE(ParseLongOptions(arguments).action, LongOptions::Action::Error) << option.name << " is taken";
  }
  EXPECT_EQ(LongOptionsIn(UsageText("vantrell")), Specified()) << "--help";
  const std::string manual = Manual();
  const std::string options = Section(manual, "OPTIONS");
  ASSERT_FALSE(options.empty()) << "the manual has an OPTIONS section";
  EXPECT_EQ(LongOptionsIn(options), Specified()) << "the manual's OPTIONS";
  // The synopsis also shows the commands, whose options are their own.
  std::set<std::string> synopsis = Specified();
  // A set keeps a name once, so an option shared by several commands, or with the program itself,
  // does no harm.
  for (const CommandEntry* command : CommandList()) {
    for (const CommandOptionSpec& option : command->options) synopsis.insert(std::string(option.name));
  }
  EXPECT_EQ(LongOptionsIn(Section(manual, "SYNOPSIS")), synopsis) << "the manual's SYNOPSIS";
  // With its value's name where it takes one.
  for (const LongOptionSpec& option : kLongOptionSpecs) {
    // Put together by appending: GCC 12 warns falsely (-Wrestrict) on "text" + std::string.
    const std::string name(option.name);
    const std::string value(option.value);
    // An option "data" with the value "DIR" would need the manual line .BI \-\-data " DIR" and the
    // help text "  --data DIR".
    std::string manualForm = value.empty() ? ".B \\-\\-" : ".BI \\-\\-";
    manualForm += name;
    if (!value.empty()) manualForm.append(" \" ").append(value).append("\"");
    // The line end keeps a name from matching the start of a longer one.
    manualForm += '\n';
    EXPECT_NE(options.find(manualForm), std::string::npos) << manualForm;
    std::string helpForm = "  --";
    helpForm += name;
    if (!value.empty()) helpForm.append(" ").append(value);
    EXPECT_NE(UsageText("vantrell").find(helpForm), std::string::npos) << helpForm;
  }
}

TEST(UsageAndManual, NameTheSwitches) {
  const std::string switches = Section(Manual(), "SWITCHES");
  ASSERT_FALSE(switches.empty()) << "the manual has a SWITCHES section";
  const std::string help = UsageText("vantrell");
  for (const SwitchSpec& option : kSwitchSpecs) {
    EXPECT_NE(help.find("  " + std::string(option.words) + " "), std::string::npos) << option.words;
    // ".B C" or, for several spellings, ".BR nt ", " NT".
    std::string words(option.words);
    // The macro .BR alternates bold and roman, so "nt, NT" becomes .BR nt ", " NT with the comma
    // in roman.
    const std::string manualForm = words.find(", ") == std::string::npos
                                       ? ".B " + words + "\n"
                                       : ".BR " + Replaced(words, ", ", " \", \" ") + "\n";
    EXPECT_NE(switches.find(manualForm), std::string::npos) << manualForm;
  }
  // The parser does what they say.
  StartSwitches s;
  ParseCommandLine({"M", "nt"}, s);
  EXPECT_FALSE(s.colourMode);
  EXPECT_FALSE(s.standAlone);
}

TEST(UsageAndManual, SayWherePrintedReportsGo) {
  const std::string printing = Section(Manual(), "PRINTING");
  const std::string help = UsageText("vantrell");
  for (const char* word : {"lp", "LPDEST", "PRINTER", "lpoptions", "PDF"}) {
    EXPECT_NE(printing.find(word), std::string::npos) << "manual: " << word;
    EXPECT_NE(help.find(word), std::string::npos) << "--help: " << word;
  }
}

// The numbers are matched as text like the names, so a changed wait has to be changed in the
// manual, the help text and this list.
TEST(UsageAndManual, SayWhatTheEscKeysWaitFollows) {
  const std::string environment = Section(Manual(), "ENVIRONMENT");
  const std::string help = UsageText("vantrell");
  for (const char* word : {"ESCDELAY", "SSH_CONNECTION", "SSH_TTY", "40", "100"}) {
    EXPECT_NE(environment.find(word), std::string::npos) << "manual: " << word;
    EXPECT_NE(help.find(word), std::string::npos) << "--help: " << word;
  }
}

}  // namespace
}  // namespace vantrell
