// Path expansion and the way the directory field shows a long directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/path_display.h"
#include "system/path_expansion.h"

namespace vantrell {
namespace {

// The test creates none of these directories, so the result may not depend on their being there.
// Doubled slashes and "." vanish, ".." takes away the name before it, and ".." at the root stays
// there: "/x/y/../../.." climbs three levels from a depth of two and still gives "/". A closing
// slash goes unless it is the whole path.
TEST(ExpandPathTest, AbsolutePathsAreResolvedAsWritten) {
  struct Case {
    const char* typed;
    const char* expanded;
  };
  const Case cases[] = {
      {"/", "/"},
      {"/..", "/"},
      {"/a/./b//c/../d", "/a/b/d"},
      {"/Mixed/CASE/", "/Mixed/CASE"},
      {"//double//", "/double"},
      {"/with blank/and.dots./", "/with blank/and.dots."},
      {"/x/y/../../..", "/"},
  };
  // A path that cannot be expanded turns into "(none)", which equals no expected path and so fails
  // as a plain mismatch.
  for (const Case& c : cases) EXPECT_EQ(ExpandPath(c.typed).value_or("(none)"), c.expanded) << c.typed;
}

TEST(ExpandPathTest, RelativePathsStartInTheCurrentDirectory) {
  const std::string current = std::filesystem::current_path().string();
  struct Case {
    const char* typed;
    // Owns its text, because the expected paths are joined at run time and a pointer to such a
    // temporary would dangle.
    std::string expanded;
  };
  const Case cases[] = {
      {".", current},
      {"", current},
      {"sub/Dir", current + "/sub/Dir"},
      {"~user", current + "/~user"},  // only "~" and "~/" name the home directory
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPath(c.typed).value_or("(none)"), c.expanded) << c.typed;
}

TEST(ExpandPathTest, TildeIsTheHomeDirectory) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') GTEST_SKIP() << "no home directory in the environment";
  const std::string expected = std::filesystem::path(home).lexically_normal().string();
  // lexically_normal keeps a closing slash, which ExpandPath drops: a HOME of "/home/user/" is
  // expected as "/home/user". The size test keeps "/" from becoming empty.
  const std::string trimmed =
      expected.size() > 1 && expected.back() == '/' ? expected.substr(0, expected.size() - 1) : expected;
  EXPECT_EQ(ExpandPath("~").value_or("(none)"), trimmed);
  EXPECT_EQ(ExpandPath("~/Vehicles").value_or("(none)"),
            trimmed == "/" ? "/Vehicles" : trimmed + "/Vehicles");
}

TEST(PathDisplayTest, ShortDirectoriesShowWhole) {
  const std::string directory = "/home/user/vehicles/";
  EXPECT_EQ(PathFieldText(directory), directory);
  EXPECT_EQ(PathFromFieldText(directory, directory), directory);
  EXPECT_EQ(PathFromFieldText(directory, "/elsewhere/"), "/elsewhere/");
}

TEST(PathDisplayTest, LongDirectoriesShowAMarkedTailThatStandsForTheWhole) {
  const std::string head = "/srv/" + std::string(50, 'x');
  const std::string directory = head + "/vehicles_of_the_family/2026/";
  ASSERT_GT(directory.size(), 60u);
  const std::string shown = PathFieldText(directory);
  const std::string marker(1, static_cast<char>(kHiddenHeadMarker));
  // The cut falls on a slash: 55 of the 84 characters are hidden and the marker stands in front of
  // the other 29.
  EXPECT_EQ(shown, marker + "/vehicles_of_the_family/2026/");
  // The marker at the front decides how an edit is read. With it, the hidden 55 characters are put
  // back before whatever follows it; without it, the text is the whole path.
  struct Case {
    const char* label;
    std::string edited;
    std::string path;
  };
  // clang-format off
  const Case cases[] = {
      {"unchanged", shown, directory},
      {"a subdirectory typed after the tail", shown + "old", directory + "old"},
      {"the tail edited", marker + "/vehicles_of_the_family/2025/", head + "/vehicles_of_the_family/2025/"},
      {"the marker deleted: the text as typed", "/vehicles_of_the_family/2026/", "/vehicles_of_the_family/2026/"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(PathFromFieldText(directory, c.edited), c.path) << c.label;
}

// The last part, "/26/", has only four characters, so cutting at its slash would show almost
// nothing. The text is filled up to the tail length instead, one character of which is the marker.
TEST(PathDisplayTest, AShortLastPartIsShownWithMoreOfTheNameBeforeIt) {
  const std::string directory = "/srv/abc/" + std::string(50, 'x') + "/26/";
  ASSERT_GT(directory.size(), 60u);
  const std::string shown = PathFieldText(directory);
  EXPECT_EQ(shown.size(), kPathFieldTailLength);
  EXPECT_EQ(shown.substr(1), directory.substr(directory.size() - (kPathFieldTailLength - 1)));
  EXPECT_EQ(PathFromFieldText(directory, shown + "x"), directory + "x");
}

TEST(PathDisplayTest, EveryLongDirectoryLeavesRoomToTypeAndComesBackWhole) {
  const std::string parts[] = {"/home", "/a_long_directory_name", "/x", "/vehicles_and_more", "/2026"};
  std::string directory;
  for (int round = 0; round < 6; ++round) {
    for (const std::string& part : parts) {
      // Six rounds of five parts give lengths from 6 to 313 with the closing slash, so the cut
      // meets long and short names in many positions.
      directory += part;
      const std::string withSlash = directory + "/";
      const std::string shown = PathFieldText(withSlash);
      if (withSlash.size() <= kPathFieldWholeLength) {
        EXPECT_EQ(shown, withSlash);
      } else {
        EXPECT_LE(shown.size(), kPathFieldTailLength) << withSlash;
      }
      EXPECT_EQ(PathFromFieldText(withSlash, shown), withSlash);
      EXPECT_EQ(PathFromFieldText(withSlash, shown + "sub"), withSlash + "sub");
    }
  }
}

TEST(PathDisplayTest, ANameLongerThanTheTailIsCutInsideIt) {
  // 72 characters with no slash between the first and the last, which leaves no name boundary to
  // cut at.
  const std::string directory = std::string(1, '/').append(70, 'n').append(1, '/');
  const std::string shown = PathFieldText(directory);
  EXPECT_EQ(shown.size(), kPathFieldTailLength);
  EXPECT_EQ(PathFromFieldText(directory, shown), directory);
  EXPECT_EQ(PathFromFieldText(directory, shown + "x"), directory + "x");
}

}  // namespace
}  // namespace vantrell
