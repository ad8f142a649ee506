#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// The list of the twenty expense category names: each can be renamed in
// place, and Enter picks one up so that Up and Down carry it through the
// list until Enter puts it down. Nothing is stored while the list is open;
// on leaving (Esc or F10, both keep the changes) the names are stored in
// their new order and every month with data has its expenses permuted the
// same way, so each amount stays with its category. Returns Esc or F10;
// lastTopic becomes the categories topic.
ScanCode CategoryEditor(App& app);

}  // namespace vantrell
