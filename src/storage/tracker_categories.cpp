/*
 * Sorts the free text of a cost into a category in two steps. CategoryForCostType looks for known
 * words in the text and picks a default category, and FindImportCategory then turns that default
 * into an index in the vehicle's own list, which may have been renamed or thinned out. Neither
 * step keeps any state, and letter case plays no part in either.
 */
#include "storage/tracker_categories.h"

#include <array>

#include "storage/letter_case.h"

namespace vantrell {

namespace {

// The number is the place among the defaults counted from 1, and FindImportCategory falls back on
// it, so it must agree with the order of a vehicle's default categories. Position 1 is Fuel, which
// no keyword leads to.
constexpr CategoryTarget kOil{"Oil", 2};
constexpr CategoryTarget kFilter{"Filter", 3};
constexpr CategoryTarget kTuneUp{"Tune-Up", 4};
constexpr CategoryTarget kCleaning{"Cleaning", 5};
constexpr CategoryTarget kChassisLube{"Chassis Lube", 6};
constexpr CategoryTarget kWheelTire{"Wheel/Tire", 7};
constexpr CategoryTarget kTowing{"Towing", 8};
constexpr CategoryTarget kMiscService{"Misc Service", 9};
constexpr CategoryTarget kMiscParts{"Misc Parts", 10};
constexpr CategoryTarget kPenalties{"Penalties", 11};
constexpr CategoryTarget kParkingFees{"Parking Fees", 12};
constexpr CategoryTarget kGarageRental{"Garage Rental", 13};
constexpr CategoryTarget kLoanPayment{"Loan Payment", 14};
constexpr CategoryTarget kInsurance{"Insurance", 15};
constexpr CategoryTarget kRegistration{"Registration", 16};
constexpr CategoryTarget kInspection{"MV Inspection", 17};

// A word that starts a word of the type, or with whole set, is the whole
// word ("tow" is not "town").
struct Keyword {
  std::string_view word;
  bool whole;
  CategoryTarget target;
};

// clang-format off
constexpr std::array<Keyword, 38> kKeywords = {{
    {"oil",          false, kOil},
    {"filter",       false, kFilter},
    {"tune",         false, kTuneUp},
    {"wash",         false, kCleaning},
    {"clean",        false, kCleaning},
    {"detailing",    false, kCleaning},
    {"care",         true,  kCleaning},
    {"lube",         false, kChassisLube},
    {"lubric",       false, kChassisLube},
    {"grease",       false, kChassisLube},
    {"tire",         false, kWheelTire},
    {"tyre",         false, kWheelTire},
    {"wheel",        false, kWheelTire},
    {"tow",          true,  kTowing},
    {"towing",       false, kTowing},
    {"part",         false, kMiscParts},
    {"accessor",     false, kMiscParts},
    {"fine",         true,  kPenalties},
    {"fines",        true,  kPenalties},
    {"ticket",       false, kPenalties},
    {"penalt",       false, kPenalties},
    {"parking",      false, kParkingFees},
    {"toll",         false, kParkingFees},
    {"garage",       false, kGarageRental},
    {"loan",         false, kLoanPayment},
    {"financing",    false, kLoanPayment},
    {"insur",        false, kInsurance},
    {"registr",      false, kRegistration},
    {"tax",          false, kRegistration},
    {"licen",        false, kRegistration},
    {"inspection",   false, kInspection},
    {"mot",          true,  kInspection},
    {"smog",         false, kInspection},
    {"emission",     false, kInspection},
    {"supervisory",  false, kInspection},
    {"tüv",          true,  kInspection},
    {"itv",          true,  kInspection},
    {"vignette",     false, kParkingFees},
}};
// clang-format on

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0; }

// Where word stands at the start of a word of text, or npos.
std::size_t FindWord(std::string_view text, const Keyword& keyword) {
  for (std::size_t at = 0; at + keyword.word.size() <= text.size(); ++at) {
    // A match must not begin inside a word: "oil" at 1 in "Foil" is passed over. Bytes of 0x80 and
    // above count as letters, so a UTF-8 character never passes for a gap between words.
    if (at > 0 && IsLetter(text[at - 1])) continue;
    if (!EqualIgnoringCase(text.substr(at, keyword.word.size()), keyword.word)) continue;
    const std::size_t end = at + keyword.word.size();
    // The search goes on instead of giving up, as a whole word may follow: in "Town tow" the match
    // at 0 is refused and the one at 5 returned.
    if (keyword.whole && end < text.size() && IsLetter(text[end])) continue;
    return at;
  }
  return std::string_view::npos;
}

}  // namespace

CategoryTarget CategoryForCostType(std::string_view type) {
  // Without a comma find gives npos, and substr then takes the whole text.
  const std::string_view first = type.substr(0, type.find(','));
  const Keyword* best = nullptr;
  std::size_t bestAt = std::string_view::npos;
  for (const Keyword& keyword : kKeywords) {
    const std::size_t at = FindWord(first, keyword);
    // npos is the largest value, so a word that was not found never wins. For "Parking tax",
    // "parking" at 0 beats "tax" at 8 and the cost goes to Parking Fees.
    if (at < bestAt) {
      best = &keyword;
      bestAt = at;
    }
  }
  return best != nullptr ? best->target : kMiscService;
}

int FindImportCategory(const CategoryNames& names, const CategoryTarget& target) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (EqualIgnoringCase(names[k].Text(), target.name)) return static_cast<int>(k);
  }
  // Position 2 becomes index 1. A target left at the default position 0 would give an index far
  // out of range, so it must be at least 1.
  const std::size_t at = static_cast<std::size_t>(target.position - 1);
  // A category that was only renamed is still used: if "Oil" is now called "Fluids" and no other
  // entry is named "Oil", index 1 is returned.
  return names[at].Text().empty() ? -1 : static_cast<int>(at);
}

}  // namespace vantrell
