// Finding the file a typed name stands for in a case-sensitive file system.
#include "storage/file_lookup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "files/file_screen_harness.h"
#include "files/vehicle_file_harness.h"
#include "system/directory_search.h"

namespace vantrell {
namespace {

using test_support::ScratchDirectory;

// Writes small sets of files into a scratch directory and checks which one a typed name resolves
// to. FindExistingFile must return the path with the spelling on disk, and FileExists must agree
// with it on whether there is a match. The rows set the order of preference: exact spelling, then
// the same name with the extension in other case, then a name in other case if only one file fits.
// The file system must be case-sensitive, or pairs such as Bus.VTL and BUS.VTL would collapse into
// one file.
TEST(FileLookupTest, ExtensionInAnyCaseAndNameInAnyCaseWhenUnique) {
  struct Case {
    const char* label;
    std::vector<std::string> files;
    std::string typed;
    std::string found;  // empty: none
  };
  const Case cases[] = {
      {"exact name", {"CAR.VTL"}, "CAR.VTL", "CAR.VTL"},
      {"extension in small letters", {"CAR.vtl"}, "CAR.VTL", "CAR.vtl"},
      {"extension mixed", {"van.Vtl"}, "van.VTL", "van.Vtl"},
      {"name in other case, the only one", {"truck.vtl"}, "TRUCK.VTL", "truck.vtl"},
      {"name in other case, two of them", {"Truck.VTL", "tRUCK.VTL"}, "TRUCK.VTL", ""},
      {"exact spelling wins over other cases", {"Bus.VTL", "BUS.VTL"}, "BUS.VTL", "BUS.VTL"},
      {"same name, extension spelt twice", {"CAR.vtl", "CAR.Vtl"}, "CAR.VTL", "CAR.Vtl"},
      {"same name beats a name in other case", {"car.VTL", "CAR.vtl"}, "CAR.VTL", "CAR.vtl"},
      {"another extension is another file", {"CAR.VTX"}, "CAR.VTL", ""},
      {"no such file", {"OTHER.VTL"}, "CAR.VTL", ""},
      {"a longer name that ends the same", {"MYCAR.VTL", "mycar.vtl"}, "CAR.VTL", ""},
      {"a longer name that starts the same", {"CAR.VTL.recovered", "car.vtl.BAK"}, "CAR.VTL", ""},
      {"the name without its extension", {"CAR"}, "CAR.VTL", ""},
  };
  for (const Case& c : cases) {
    // Each row needs its own directory: a CAR.VTL left from the first row would win over CAR.vtl
    // in the second.
    ScratchDirectory scratch;
    SystemDirectorySearch directories;
    for (const std::string& file : c.files) test_support::WriteFile(scratch.path() / file, "x");
    // The typed name is appended directly, so DataDirectory() has to end with a separator.
    const std::optional<std::string> found = FindExistingFile(directories, scratch.DataDirectory() + c.typed);
    // No result becomes an empty string, matching rows whose found is empty.
    EXPECT_EQ(found.value_or(""), c.found.empty() ? "" : scratch.DataDirectory() + c.found) << c.label;
    EXPECT_EQ(FileExists(directories, scratch.DataDirectory() + c.typed), !c.found.empty()) << c.label;
  }
}

// Mode 0 removes every permission, so existence must not depend on opening the file.
TEST(FileLookupTest, AFileThatCannotBeReadStillExists) {
  ScratchDirectory scratch;
  SystemDirectorySearch directories;
  test_support::WriteFile(scratch.path() / "LOCKED.VTL", "x");
  ::chmod((scratch.path() / "LOCKED.VTL").c_str(), 0);
  EXPECT_TRUE(FileExists(directories, scratch.DataDirectory() + "LOCKED.VTL"));
  // This spelling matches only through the name in other case.
  EXPECT_TRUE(FileExists(directories, scratch.DataDirectory() + "locked.VTL"));
}

TEST(FileLookupTest, AMissingDirectoryHasNoFiles) {
  ScratchDirectory scratch;
  SystemDirectorySearch directories;
  EXPECT_FALSE(FileExists(directories, scratch.DataDirectory() + "nowhere/CAR.VTL"));
}

}  // namespace
}  // namespace vantrell
