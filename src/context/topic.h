#pragma once

namespace vantrell {

// The editing topics of the edit submenu, numbered as lastTopic is.
enum class Topic {
  FuelAndMileage = 1,
  MonthlyExpenses = 2,
  BackgroundInfo = 3,
  Description = 4,
  ExpenseCategories = 5,
};

}  // namespace vantrell
