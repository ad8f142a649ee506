#include "ui/menu_help.h"

#include <array>

#include "ui/help_pager.h"

namespace vantrell {

namespace {

// Where the page leaves room for the name, after "Return to ".
constexpr std::uint8_t kTargetRow = 17;
constexpr std::uint8_t kTargetColumn = 13;

}  // namespace

void ShowMenuHelp(Console& console, std::string_view returnTarget) {
  const std::array<HelpPage, 1> page = {
      HelpPage{ScreenId::HelpMenus, 0, 0, 1, returnTarget, kTargetRow, kTargetColumn}};
  ShowHelp(console, page);
}

}  // namespace vantrell
