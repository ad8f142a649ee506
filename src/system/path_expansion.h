#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

// Makes a path the user typed (code page 437) absolute. "~" alone or at the
// start of "~/..." stands for the home directory; any other relative path is
// taken from the current directory. Doubled slashes and "." go away and ".."
// removes the component before it, as written: links are not looked at, so
// the result names the same place whether or not it exists yet. Letter case
// is never changed, since Unix names are case-sensitive. The result has no
// trailing '/' except the root itself. nullopt when the current or home
// directory is needed and cannot be found or held in code page 437.
std::optional<std::string> ExpandPath(std::string_view path);

// A path as the screen shows it. A relative path (what stays of "." when
// the current directory has a name code page 437 cannot spell) is shown
// from the current directory, each character the code page lacks as
// kStandInCharacter; the path itself is kept as it is, so that it still
// names the real directory.
std::string PathAsShown(const std::string& path);

}  // namespace vantrell
