#pragma once
#include <string>
#include <string_view>

namespace vantrell {

// What the money of an export says of its currency: a code as a vehicle
// keeps it ("EUR"; "" for the dollar), the dollar sign alone (which more
// than one currency writes), or a symbol that names no one currency
// ("kr", "¥").
struct ExportCurrency {
  enum class Kind { kNone, kCode, kDollarSign, kOtherSymbol };
  Kind kind = Kind::kNone;
  std::string code;
};

// The currency written beside an amount or in a column of its own: a
// three-letter code in either case, or a symbol. USD is the dollar sign's
// "" as a vehicle keeps it; the euro and pound signs are their codes.
ExportCurrency ReadExportCurrency(std::string_view written);

}  // namespace vantrell
