/*
 * Turns the words of the command line into settings, in two passes, and builds the help and
 * version texts. ParseLongOptions goes first: it takes out the dashed options and leaves the other
 * words, in order, in parameters, the form that ParseCommandLine reads for the one-letter
 * switches, the menu-shell word and the vehicle file. The option tables in the header drive both
 * the check for known names and the help text, but what an option does is written out in the
 * parser.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>

#include "context/version.h"
#include "storage/vehicle_file_version.h"
#include "system/outside_text.h"

namespace vantrell {

// Scans from the left and stops at the first help, version or error, so "--help --bad" shows the
// help while "--bad --help" is an error. A repeated --printer overwrites the earlier one, so the
// last file given is used.
LongOptions ParseLongOptions(const std::vector<std::string>& arguments) {
  LongOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "-h") {
      options.action = LongOptions::Action::Help;
      return options;
    }
    // Any other word of a dash and more is an option this program does not
    // have; a lone "-" or "--" stays a parameter, ignored as other words are.
    if (arg.size() >= 2 && arg[0] == '-' && arg[1] != '-') {
      options.action = LongOptions::Action::Error;
      options.error = "unknown option '" + OutsideText(arg) + "'";
      return options;
    }
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      options.parameters.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    // Only the first '=' splits: "--printer=a=b" gives the name "printer" and the value "a=b". A
    // value that is present but empty stays distinct from no value at all.
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const bool listed = std::any_of(kLongOptionSpecs.begin(), kLongOptionSpecs.end(),
                                    [&](const LongOptionSpec& option) { return option.name == name; });
    if (!listed) {
      options.action = LongOptions::Action::Error;
      options.error = "unknown option '" + OutsideText(arg) + "'";
      return options;
    }
    if (name == "help" && !value) {
      options.action = LongOptions::Action::Help;
      return options;
    }
    if (name == "version" && !value) {
      options.action = LongOptions::Action::Version;
      return options;
    }
    if (name == "printer") {
      if (!value) {
        if (i + 1 >= arguments.size()) {
          options.action = LongOptions::Action::Error;
          options.error = "option '--printer' needs a file name";
          return options;
        }
        // The next word is consumed whatever it looks like, so "--printer --help" names a file
        // called "--help". Advancing i keeps that word from being parsed again.
        value = arguments[++i];
      }
      if (value->empty()) {
        options.action = LongOptions::Action::Error;
        options.error = "option '--printer' needs a file name";
        return options;
      }
      options.printerFile = *value;
      continue;
    }
    // Only a listed name that no branch above handled gets here, such as "--help=x". A new entry
    // in kLongOptionSpecs needs its own branch, or it ends in this error too.
    options.action = LongOptions::Action::Error;
    options.error = "option '--" + OutsideText(name) + "' takes no value";
    return options;
  }
  return options;
}

namespace {

// "  WORDS           help", the words padded to one column.
std::string UsageLine(std::string_view words, std::string_view help) {
  constexpr std::size_t kColumn = 16;
  std::string line = "  ";
  line += words;
  // The 2 is the indent already in line: "C" makes 3 characters and gets 15 blanks, so the help
  // starts after 18. Words of 16 characters or more still get one blank.
  line.append(line.size() < kColumn + 2 ? kColumn + 2 - line.size() : 1, ' ');
  line += help;
  line += '\n';
  return line;
}

}  // namespace

std::string UsageSynopsis(const std::string& programName) {
  return "Usage: " + programName + " [--printer FILE] [C|M] [F] [nt] [FILE.VTL]\n";
}

std::string UsageText(const std::string& programName) {
  const std::string first = std::to_string(kFirstYear);
  const std::string last = std::to_string(kLastYear);
  // The - 1 is there because the first year counts: 120 months would be ten years, ending at
  // kFirstYear + 9.
  const std::string lastOfV10 = std::to_string(kFirstYear + kVehicleFileV10.monthCount / 12 - 1);
  const std::string v10(kVehicleFileV10.programLine);
  const std::string v11(kVehicleFileV11.programLine);
  std::string text = UsageSynopsis(programName);
  text += "Keeps the running costs of a vehicle, month by month, from January " + first + "\n";
  text += "to December " + last + ".\n\n";
  for (const SwitchSpec& option : kSwitchSpecs) text += UsageLine(option.words, option.help);
  for (const LongOptionSpec& option : kLongOptionSpecs) {
    std::string words = "--";
    words += option.name;
    if (!option.value.empty()) {
      words += ' ';
      words += option.value;
    }
    text += UsageLine(words, option.help);
  }
  text += "\n";
  text +=
      "Printed reports go to the lp spooler's default destination: the printer named\n"
      "by LPDEST or PRINTER, else the one set with 'lpoptions -d NAME'. With --printer\n"
      "FILE they are appended to FILE instead; a text-to-PDF tool (or a PDF print\n"
      "queue as the default destination) makes a PDF of them.\n"
      "\n";
  text += "A vehicle whose months and purchase date all lie in " + first + " to " + lastOfV10 + " is\n";
  text += "written as a " + v10 + " file, which every reader of those files reads; a\n";
  text += "vehicle with a later month or purchase date is written as a " + v11 + " file,\n";
  text += "of the same layout with months up to December " + last + ".\n\n";
  text +=
      "Needs a terminal of at least 80 columns and 25 lines; a smaller one shows how to\n"
      "enlarge it (or 'resize -s 25 80'), and q, Esc or Ctrl-C quits there.\n"
      "The keys of every screen are in the manual page, vantrell(1).\n";
  text +=
      "\n"
      "Environment:\n"
      "  ESCDELAY        how many milliseconds a lone Esc waits for the rest of a\n"
      "                  key's sequence (default 40; 100 when SSH_CONNECTION or\n"
      "                  SSH_TTY is set)\n";
  return text;
}

std::string VersionText() { return std::string(kProgramTitle) + "\n"; }

bool NamesVehicleFile(std::string_view parameter) {
  constexpr std::string_view kExtension = ".vtl";
  // Refuses a bare ".vtl", and also guarantees that the character before the extension, read
  // below, exists.
  if (parameter.size() <= kExtension.size()) return false;
  const std::string_view tail = parameter.substr(parameter.size() - kExtension.size());
  // A name is never empty: "dir/.vtl" names no vehicle.
  if (parameter[parameter.size() - kExtension.size() - 1] == '/') return false;
  // Only the parameter's letters are lowered, so kExtension must stay in lower case. The cast is
  // needed because tolower is undefined for negative char values.
  return std::equal(tail.begin(), tail.end(), kExtension.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Resets only standAlone. The other switches keep the caller's values unless a word sets them,
// which lets StartUp put in the display's colour default beforehand.
void ParseCommandLine(const std::vector<std::string>& parameters, StartSwitches& switches) {
  switches.standAlone = true;
  // Later assignments overwrite earlier ones, so walking backwards lets the first word win: for "C
  // M", M sets false and then C sets true.
  for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
    const std::string& p = *it;
    if (p.size() == 1) {
      switch (std::toupper(static_cast<unsigned char>(p[0]))) {
        case 'C': switches.colourMode = true; break;
        case 'M': switches.colourMode = false; break;
        case 'F': switches.snowCheck = false; break;
        default: break;
      }
    } else if (p == "nt" || p == "NT") {
      switches.standAlone = false;
    } else if (NamesVehicleFile(p)) {
      switches.vehicleFile = p;
    }
  }
}

}  // namespace vantrell
