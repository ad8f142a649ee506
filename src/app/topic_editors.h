#pragma once
#include <cstdint>

#include "app/app.h"

namespace vantrell {

// The editing topics of the edit submenu, numbered as lastTopic is.
enum class Topic {
  FuelAndMileage = 1,
  MonthlyExpenses = 2,
  BackgroundInfo = 3,
  Description = 4,
  ExpenseCategories = 5,
};

// Runs the editor of a topic; returns the key that ended it.
std::uint8_t RunTopicEditor(App& app, int topic);

// Shows the summary page that belongs to lastTopic; returns Esc, F6 or F10.
std::uint8_t RunSummaries(App& app);

}  // namespace vantrell
