#pragma once
#include <cstdint>

#include "terminal/key.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Edits a month as a month name and a year, each stepped with Up and Down
// (wrapping inside January..December and the years of the month table; the
// month never carries into the year). The field's box has its top line on
// row and its left edge on column: the month part spans columns column to
// column + 12, the year part column + 12 to column + 19, sharing the border
// at column + 12; the active part is shown in attrMenuBar.
//
// key is in/out: on entry the key that brought the cursor here (Left or
// Shift-Tab start on the year part, anything else on the month part); on
// exit the key of exitKeys that ended the field. Left/Shift-Tab on the year
// and Right/Tab on the month move between the parts; from the outer part
// they end the field when they are in exitKeys. Every exit key but Esc stores
// the month shown into value; Esc leaves value as it came, in a dialog that
// Esc cancels (EscapeRule::Forgets), and stores it too in a form that has no
// cancel (EscapeRule::Keeps), where Esc only leaves. A value outside the
// month table is shown and edited as currentMonth.
enum class EscapeRule { Forgets, Keeps };
void MonthYearField(Console& console, int row, int column, MonthIndex& value, const KeySet& exitKeys,
                    ScanCode& key, MonthIndex currentMonth, EscapeRule onEsc = EscapeRule::Forgets);

}  // namespace vantrell
