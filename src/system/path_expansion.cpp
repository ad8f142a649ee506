/*
 * Turns typed paths into absolute ones and relative paths into a form fit for display. ExpandPath
 * puts the home or current directory in front where needed, then has Normalise clean the joined
 * text, so the joins may leave doubled slashes. PathAsShown does its own joining, leaves ".." in
 * place and falls back to the path as given instead of failing.
 */
#include "system/path_expansion.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "system/cp437.h"

namespace vantrell {

namespace {

// The current directory as the file system names it (UTF-8).
std::optional<std::string> CurrentDirectoryName() {
  std::vector<char> buffer(256);
  // ERANGE means the name did not fit, so the buffer doubles (256, 512, 1024) until it does.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

std::optional<std::string> CurrentDirectory() {
  const std::optional<std::string> name = CurrentDirectoryName();
  if (!name) return std::nullopt;
  return Utf8ToCp437(*name);
}

std::optional<std::string> HomeDirectory() {
  // An unset, empty or relative HOME falls through to the password database; an absolute one is
  // final, even if its conversion fails.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return Utf8ToCp437(home);
  }
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry gives return value 0 with a null result, so both are checked.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
      result->pw_dir == nullptr || result->pw_dir[0] != '/') {
    return std::nullopt;
  }
  return Utf8ToCp437(result->pw_dir);
}

// Joins the components of an absolute path, resolving "." and "..".
std::string Normalise(std::string_view absolute) {
  // These views point into absolute, which must outlive them.
  std::vector<std::string_view> parts;
  std::size_t pos = 0;
  while (pos <= absolute.size()) {
    std::size_t slash = absolute.find('/', pos);
    if (slash == std::string_view::npos) slash = absolute.size();
    const std::string_view part = absolute.substr(pos, slash - pos);
    if (part == "..") {
      // At the root there is nothing to remove: "/../a" gives "/a", and "/a/../b//c/" gives
      // "/b/c".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = slash + 1;
  }
  std::string result;
  for (const std::string_view part : parts) {
    result += '/';
    result += part;
  }
  return result.empty() ? std::string("/") : result;
}

}  // namespace

std::optional<std::string> ExpandPath(std::string_view path) {
  std::string absolute;
  if (!path.empty() && path.front() == '/') {
    absolute = path;
  } else if (path == "~" || path.starts_with("~/")) {
    const std::optional<std::string> home = HomeDirectory();
    if (!home) return std::nullopt;
    absolute = *home + "/" + std::string(path.substr(1));
  } else {
    const std::optional<std::string> current = CurrentDirectory();
    if (!current) return std::nullopt;
    absolute = *current + "/" + std::string(path);
  }
  return Normalise(absolute);
}

std::string PathAsShown(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  const std::optional<std::string> current = CurrentDirectoryName();
  if (!current) return path;
  std::string_view rest = path;
  while (rest.starts_with("./")) rest.remove_prefix(2);
  // "." adds nothing, so in "/home/x" it is shown as "/home/x/".
  if (rest == ".") rest = {};
  std::string shown = Utf8ToCp437WithStandIns(*current);
  if (shown.empty() || shown.back() != '/') shown += '/';
  return shown + std::string(rest);
}

}  // namespace vantrell
