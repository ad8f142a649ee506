// What the environment's locale says of units.
#include "system/locale_units.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vantrell {
namespace {

TEST(LocaleUnits, TheVariablesCountInThePosixOrder) {
  EXPECT_EQ(LocaleNameOf("fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"), "fr_FR.UTF-8");
  EXPECT_EQ(LocaleNameOf("", "de_DE.UTF-8", "en_US.UTF-8"), "de_DE.UTF-8");
  EXPECT_EQ(LocaleNameOf(nullptr, nullptr, "en_US.UTF-8"), "en_US.UTF-8");
  EXPECT_EQ(LocaleNameOf(nullptr, "", nullptr), "");
}

// Sets an environment variable for the test's length.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The C locale's own data would call it metric; it says nothing of the
// user, and neither does a locale the system lacks.
TEST(LocaleUnits, TheCLocaleAndAMissingOneSayNothing) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
    ScopedVariable all("LC_ALL", name);
    const LocaleUnits units = ReadLocaleUnits();
    EXPECT_FALSE(units.metric) << name;
    EXPECT_EQ(units.currency, "") << name;
  }
}

}  // namespace
}  // namespace vantrell
