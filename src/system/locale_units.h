#pragma once
#include <string>

namespace vantrell {

// What the user's locale says about units, for a new vehicle: whether its
// LC_MEASUREMENT is metric, and the currency code of its LC_MONETARY
// (empty when it names none).
struct LocaleUnits {
  bool metric = false;
  std::string currency;
};

// The names the locale categories take from the environment, by the POSIX
// rules: LC_ALL, else the category's own variable, else LANG.
std::string LocaleNameOf(const char* lcAll, const char* own, const char* lang);

// The locale of this process's environment. The C and POSIX locales, and a
// locale the system does not have, say nothing: not metric, no currency.
LocaleUnits ReadLocaleUnits();

}  // namespace vantrell
