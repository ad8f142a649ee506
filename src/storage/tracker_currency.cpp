#include "storage/tracker_currency.h"

#include <array>
#include <utility>

#include "vehicle/vehicle_units.h"

namespace vantrell {

namespace {

// Signs that stand for one currency only, in UTF-8.
// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kSigns = {{
    {"\xE2\x82\xAC", "EUR"},  // euro sign
    {"\xC2\xA3",     "GBP"},  // pound sign
    {"\xE2\x82\xB9", "INR"},  // rupee sign
    {"\xE2\x82\xBD", "RUB"},  // rouble sign
    {"\xE2\x82\xA9", "KRW"},  // won sign
    {"\xE2\x82\xBA", "TRY"},  // lira sign
    {"z\xC5\x82",    "PLN"},  // zloty
    {"K\xC4\x8D",    "CZK"},  // koruna
}};
// clang-format on

}  // namespace

ExportCurrency ReadExportCurrency(std::string_view written) {
  if (written.empty()) return {};
  std::string upper;
  for (const char c : written) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (IsCurrencyCode(upper)) return {ExportCurrency::Kind::kCode, upper == "USD" ? std::string() : upper};
  if (upper == "US$") return {ExportCurrency::Kind::kCode, ""};
  if (written == "$") return {ExportCurrency::Kind::kDollarSign, ""};
  for (const auto& [sign, code] : kSigns) {
    if (written == sign) return {ExportCurrency::Kind::kCode, std::string(code)};
  }
  return {ExportCurrency::Kind::kOtherSymbol, std::string(written)};
}

}  // namespace vantrell
