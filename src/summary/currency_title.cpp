/*
 * Reworks one row of a decoded screen image: the title is read back out of its cells, given the
 * currency code and centred again between the same columns.
 */
#include "summary/currency_title.h"

#include "vehicle/unit_names.h"

namespace vantrell {

std::string TextBetween(const ScreenImage& image, int row, int left, int right) {
  std::string text;
  for (int column = left; column <= right; ++column) text += static_cast<char>(image.At(row, column).ch);
  const std::size_t first = text.find_first_not_of(' ');
  // Without this return a blank row would hand npos to substr, which throws.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void PutCentred(ScreenImage& image, int row, int left, int right, std::string_view text) {
  const int width = right - left + 1;
  if (text.size() > static_cast<std::size_t>(width)) text = text.substr(0, static_cast<std::size_t>(width));
  const int length = static_cast<int>(text.size());
  // For 5 characters between columns 4 and 77, 69 blanks remain and the text starts at 4 + 34 =
  // 38.
  const int start = left + (width - length) / 2;
  // Covering the whole room blanks what is left of the old title.
  for (int column = left; column <= right; ++column) {
    const int i = column - start;
    image.At(row, column).ch =
        i >= 0 && i < length ? static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]) : ' ';
  }
}

void ShowCurrencyInTitle(ScreenImage& image, int row, int left, int right, const VehicleUnits& units) {
  if (units.HasDollarSign()) return;
  const std::string title = TextBetween(image, row, left, right);
  if (!title.empty()) PutCentred(image, row, left, right, WithCurrency(title, units));
}

}  // namespace vantrell
