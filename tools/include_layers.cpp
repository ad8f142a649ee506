// Checks the include lines of the sources against the layers of the program:
//   - a file includes only headers of its own folder or of folders below it;
//   - no file reaches itself through its includes;
//   - each library links exactly the libraries whose headers it includes;
//   - a folder that must not reach a screen (--no-screens) includes nothing
//     of the terminal and the screen folders (--screens), even of those
//     below it.
//
// include_layers SRC --layers L1 L2 ... [--file PATH=LIBRARY ...] [--generated PATH ...]
//                    [--links LIBRARY=DEP,DEP ...] [--no-screens FOLDER ...]
//                    [--screens FOLDER ...]
// The layers are named bottom first; a folder's library has the folder's
// name unless --file gives one file a library of its own. Files directly in
// SRC belong to the library "main", above every layer. Exit status 0 when
// everything holds, 1 with one line per fault otherwise, 2 on bad arguments.
// A --generated header lives in the build, not under SRC; it counts as a
// file of its folder that includes nothing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Arguments {
  fs::path root;
  std::vector<std::string> layers;
  std::map<std::string, std::string> fileLibrary;  // path without extension -> library
  std::map<std::string, std::set<std::string>> links;
  bool checkLinks = false;
  std::vector<std::string> generated;  // headers the build writes, which include nothing
  std::set<std::string> noScreens;     // folders that draw, ask and wait for nothing
  std::set<std::string> screens;       // the terminal and the folders that draw or ask
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::optional<Arguments> Parse(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Arguments args;
  args.root = argv[1];
  std::string mode;
  for (int i = 2; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.starts_with("--")) {
      mode = word;
      if (mode == "--links") args.checkLinks = true;
      continue;
    }
    const auto equals = word.find('=');
    if (mode == "--layers") {
      args.layers.push_back(word);
    } else if (mode == "--generated") {
      args.generated.push_back(word);
    } else if (mode == "--no-screens") {
      args.noScreens.insert(word);
    } else if (mode == "--screens") {
      args.screens.insert(word);
    } else if (mode == "--file" && equals != std::string::npos) {
      args.fileLibrary[word.substr(0, equals)] = word.substr(equals + 1);
    } else if (mode == "--links" && equals != std::string::npos) {
      const auto deps = Split(word.substr(equals + 1), ',');
      args.links[word.substr(0, equals)] = {deps.begin(), deps.end()};
    } else {
      return std::nullopt;
    }
  }
  if (args.layers.empty()) return std::nullopt;
  return args;
}

// A source file: its path under the root with '/' separators.
struct Source {
  std::string path;
  std::string folder;                                 // empty for a file directly in the root
  std::vector<std::pair<int, std::string>> includes;  // line number, quoted name
};

// The name in a line of the form #include "name", if it is one.
std::optional<std::string> QuotedInclude(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || line[at] != '"') return std::nullopt;
  const std::size_t end = line.find('"', at + 1);
  if (end == std::string::npos) return std::nullopt;
  return line.substr(at + 1, end - at - 1);
}

std::vector<Source> ReadSources(const fs::path& root) {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    Source source;
    source.path = fs::relative(entry.path(), root).generic_string();
    const auto slash = source.path.find('/');
    if (slash != std::string::npos) source.folder = source.path.substr(0, slash);
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (auto name = QuotedInclude(line)) source.includes.emplace_back(number, std::move(*name));
    }
    sources.push_back(std::move(source));
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  return sources;
}

std::string Stem(const std::string& path) { return path.substr(0, path.rfind('.')); }

class Checker {
 public:
  explicit Checker(Arguments args) : args_(std::move(args)) {
    for (std::size_t i = 0; i < args_.layers.size(); ++i) rank_[args_.layers[i]] = static_cast<int>(i);
  }

  int Run() {
    sources_ = ReadSources(args_.root);
    for (const std::string& path : args_.generated) {
      const auto slash = path.rfind('/');
      sources_.push_back(Source{path, slash == std::string::npos ? "" : path.substr(0, slash), {}});
    }
    for (const Source& s : sources_) byPath_[s.path] = &s;
    for (const Source& s : sources_) CheckOrder(s);
    CheckCycles();
    if (args_.checkLinks) CheckLinks();
    for (const std::string& fault : faults_) std::cout << fault << '\n';
    if (!faults_.empty()) std::cout << faults_.size() << " fault(s) in the include layers\n";
    return faults_.empty() ? 0 : 1;
  }

 private:
  // The rank of a folder: its place in the layers; files in the root stand
  // above them all.
  std::optional<int> Rank(const std::string& folder) const {
    if (folder.empty()) return static_cast<int>(args_.layers.size());
    const auto it = rank_.find(folder);
    if (it == rank_.end()) return std::nullopt;
    return it->second;
  }

  std::string Library(const Source& s) const {
    const auto it = args_.fileLibrary.find(Stem(s.path));
    if (it != args_.fileLibrary.end()) return it->second;
    return s.folder.empty() ? "main" : s.folder;
  }

  void CheckOrder(const Source& s) {
    const auto own = Rank(s.folder);
    if (!own) {
      faults_.push_back(s.path + ": folder '" + s.folder + "' is not in the list of layers");
      return;
    }
    for (const auto& [line, name] : s.includes) {
      const std::string where = s.path + ":" + std::to_string(line) + ": ";
      const auto it = byPath_.find(name);
      if (it == byPath_.end()) {
        faults_.push_back(where + "\"" + name + "\" is no file under the source root");
        continue;
      }
      const Source& target = *it->second;
      const auto rank = Rank(target.folder);
      if (rank && *rank > *own) {
        faults_.push_back(where + "'" + s.folder + "' includes \"" + name + "\" of '" + target.folder +
                          "', which is above it");
      } else if (args_.noScreens.count(s.folder) != 0 && args_.screens.count(target.folder) != 0) {
        faults_.push_back(where + "'" + s.folder + "' includes \"" + name + "\" of '" + target.folder +
                          "', a screen folder it must not reach");
      }
      edges_[s.path].push_back(target.path);
    }
  }

  void CheckCycles() {
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> stack;
    std::set<std::string> reported;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
      marks[node] = Mark::Open;
      stack.push_back(node);
      for (const std::string& next : edges_[node]) {
        const Mark mark = marks.count(next) ? marks[next] : Mark::New;
        if (mark == Mark::New) {
          visit(next);
        } else if (mark == Mark::Open) {
          const auto start = std::find(stack.begin(), stack.end(), next);
          std::string cycle;
          for (auto it = start; it != stack.end(); ++it) cycle += *it + " -> ";
          if (reported.insert(next).second) faults_.push_back("include cycle: " + cycle + next);
        }
      }
      stack.pop_back();
      marks[node] = Mark::Done;
    };
    for (const Source& s : sources_)
      if (!marks.count(s.path)) visit(s.path);
  }

  void CheckLinks() {
    std::map<std::string, std::set<std::string>> needed;
    for (const Source& s : sources_) {
      const std::string library = Library(s);
      needed[library];
      for (const std::string& target : edges_[s.path]) {
        const std::string dep = Library(*byPath_.at(target));
        if (dep != library) needed[library].insert(dep);
      }
    }
    auto join = [](const std::set<std::string>& names) {
      std::string text;
      for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
      return text.empty() ? std::string("nothing") : text;
    };
    for (const auto& [library, deps] : needed) {
      const auto declared = args_.links.find(library);
      if (declared == args_.links.end()) {
        faults_.push_back("library '" + library + "' has no link line to check");
      } else if (declared->second != deps) {
        faults_.push_back("library '" + library + "' links " + join(declared->second) +
                          " but its includes need " + join(deps));
      }
    }
  }

  Arguments args_;
  std::map<std::string, int> rank_;
  std::vector<Source> sources_;
  std::map<std::string, const Source*> byPath_;
  std::map<std::string, std::vector<std::string>> edges_;
  std::vector<std::string> faults_;
};

}  // namespace

int main(int argc, char** argv) {
  auto args = Parse(argc, argv);
  if (!args) {
    std::cerr << "usage: include_layers SRC --layers L1 L2 ... [--file PATH=LIBRARY ...] "
                 "[--generated PATH ...] [--links LIBRARY=DEP,DEP ...] [--no-screens FOLDER ...] "
                 "[--screens FOLDER ...]\n";
    return 2;
  }
  return Checker(std::move(*args)).Run();
}
