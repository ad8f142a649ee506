/*
 * Works out units from the environment: for each of two categories it picks a locale name, loads
 * that locale, reads one item and frees it again. The two lookups are independent, so one can fail
 * without touching the other's answer.
 */
#include "system/locale_units.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace vantrell {

namespace {

// The C locale's data calls itself metric; it says nothing about the user.
bool SaysNothing(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// The code from int_curr_symbol ("EUR "), or empty.
std::string CurrencyCode(std::string_view symbol) {
  // "EUR " gives "EUR", while "Eur " or "E" gives an empty code.
  if (symbol.size() < 3) return {};
  std::string code(symbol.substr(0, 3));
  for (char c : code) {
    if (c < 'A' || c > 'Z') return {};
  }
  return code;
}

}  // namespace

std::string LocaleNameOf(const char* lcAll, const char* own, const char* lang) {
  // A variable set to an empty string counts as unset, so the next one is tried.
  for (const char* name : {lcAll, own, lang}) {
    if (name != nullptr && *name != '\0') return name;
  }
  return {};
}

LocaleUnits ReadLocaleUnits() {
  LocaleUnits units;
  const char* lcAll = std::getenv("LC_ALL");
  const char* lang = std::getenv("LANG");
  const std::string measurement = LocaleNameOf(lcAll, std::getenv("LC_MEASUREMENT"), lang);
  const std::string monetary = LocaleNameOf(lcAll, std::getenv("LC_MONETARY"), lang);
  if (!SaysNothing(measurement)) {
    // newlocale gives null for a locale the system lacks, and the default stays.
    if (const locale_t locale = newlocale(LC_MEASUREMENT_MASK, measurement.c_str(), nullptr)) {
      // 1 is metric, 2 the US customary units.
      units.metric = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale)[0] == 1;
      freelocale(locale);
    }
  }
  if (!SaysNothing(monetary)) {
    if (const locale_t locale = newlocale(LC_MONETARY_MASK, monetary.c_str(), nullptr)) {
      // The text belongs to the locale, so it is copied before freelocale.
      units.currency = CurrencyCode(nl_langinfo_l(INT_CURR_SYMBOL, locale));
      freelocale(locale);
    }
  }
  return units;
}

}  // namespace vantrell
