#pragma once
#include <cstdint>
#include <string_view>

#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Asks for a range of months: the "From" and "to" dialog with its top-left
// corner at (top, left) and prompt (code page 437) centred on its first line,
// and the Enter/Esc hint on row 25. It starts from first and last (a negative
// first starts from currentMonth, a negative last from the first).
//
// key comes back as Enter or Esc. On Enter first and last hold the chosen
// months in order (first <= last, both in the month table); on Esc they keep
// the values they came with. The dialog and its hint stay on the screen: the
// caller puts back what they covered.
void SelectMonthRange(Console& console, int top, int left, std::string_view prompt, MonthIndex& first,
                      MonthIndex& last, ScanCode& key, MonthIndex currentMonth);

}  // namespace vantrell
