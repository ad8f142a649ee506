#pragma once
// The one place a test gets a directory of its own to write in.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vantrell::test_support {

// A fresh, empty directory under a short root, removed with all it holds
// when the helper goes. The root is /tmp and not TMPDIR: the file screens
// shorten a long directory, so a test that shows its directory must not
// depend on how long the caller's TMPDIR is. Making it fails with an
// exception that names the reason; failing to remove it fails the test.
class ScratchDirectory {
 public:
  static constexpr const char* kRoot = "/tmp";

  ScratchDirectory() {
    std::string pattern = std::string(kRoot) + "/vtl-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a scratch directory " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    // A test may have taken the write or search right away from a directory
    // inside; give them back so that everything can go.
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) ADD_FAILURE() << "cannot remove the scratch directory " << path_ << ": " << error.message();
  }

  const std::filesystem::path& path() const { return path_; }
  // The path of a name inside, as a string.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The directory as dataDirectory holds it: ending with '/'.
  std::string DataDirectory() const { return path_.string() + "/"; }
  // The names directly inside.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace vantrell::test_support
