#include "app/topic_editors.h"

#include "edit/background_info.h"
#include "edit/category_editor.h"
#include "edit/expense_grid.h"
#include "edit/fuel_grid.h"
#include "files/description_screen.h"
#include "terminal/key.h"

namespace vantrell {

ScanCode RunTopicEditor(App& app, int topic) {
  switch (static_cast<Topic>(topic)) {
    case Topic::FuelAndMileage: return FuelGrid(app);
    case Topic::MonthlyExpenses: return ExpenseGrid(app);
    case Topic::Description: return DescriptionScreen(app);
    case Topic::BackgroundInfo: return BackgroundInfo(app);
    case Topic::ExpenseCategories: return CategoryEditor(app);
    default:
      // No editor has this number: the topic is remembered and the submenu
      // comes back.
      app.lastTopic = static_cast<Topic>(topic);
      return ScanCode::Esc;
  }
}

}  // namespace vantrell
