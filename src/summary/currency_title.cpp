#include "summary/currency_title.h"

#include <string>

#include "vehicle/unit_names.h"

namespace vantrell {

void ShowCurrencyInTitle(ScreenImage& image, int row, int left, int right, const VehicleUnits& units) {
  if (units.HasDollarSign()) return;
  std::string title;
  for (int column = left; column <= right; ++column) title += static_cast<char>(image.At(row, column).ch);
  const std::size_t first = title.find_first_not_of(' ');
  if (first == std::string::npos) return;
  title = WithCurrency(title.substr(first, title.find_last_not_of(' ') - first + 1), units);
  const int width = right - left + 1;
  // A title too long for the room is cut at its end rather than spilling
  // over the frame.
  if (title.size() > static_cast<std::size_t>(width)) title.resize(static_cast<std::size_t>(width));
  const int start = left + (width - static_cast<int>(title.size())) / 2;
  for (int column = left; column <= right; ++column) {
    const int i = column - start;
    image.At(row, column).ch = i >= 0 && i < static_cast<int>(title.size())
                                   ? static_cast<std::uint8_t>(title[static_cast<std::size_t>(i)])
                                   : ' ';
  }
}

}  // namespace vantrell
