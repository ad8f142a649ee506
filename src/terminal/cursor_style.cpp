#include "terminal/cursor_style.h"

#include <curses.h>
#include <array>
#include <cstdlib>

namespace vantrell {

namespace {

// DECSCUSR shapes: 0 the terminal's own, 1 blinking block, 3 blinking underline.
// The PC cursor blinks, so the blinking forms are used.
constexpr int kOwnShape = 0;
constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;

// Terminal names whose emulators understand the cursor-style sequence.
// clang-format off
constexpr std::array<std::string_view, 12> kStyleAwareNames = {
    "xterm", "tmux", "rxvt-unicode", "alacritty", "foot", "kitty",
    "vte", "gnome", "konsole", "st-", "wezterm", "contour",
};
// clang-format on

std::string DecscusrFor(int shape) { return "\x1b[" + std::to_string(shape) + " q"; }

std::string Expand(std::string_view setStyle, int shape) {
  // tiparm wants a NUL-terminated copy; the description's text is trusted as
  // the terminal's own, as ncurses trusts it for every other capability.
  const std::string format(setStyle);
  const char* expanded = tiparm(format.c_str(), shape);
  return expanded != nullptr ? std::string(expanded) : DecscusrFor(shape);
}

}  // namespace

CursorStyleSequences CursorStyleFor(std::string_view termName, std::string_view setStyle, bool insideTmux) {
  if (!setStyle.empty()) {
    return CursorStyleSequences{Expand(setStyle, kBlinkingUnderline), Expand(setStyle, kBlinkingBlock),
                                Expand(setStyle, kOwnShape)};
  }
  bool aware = insideTmux && termName.starts_with("screen");  // tmux's older default name
  for (std::string_view name : kStyleAwareNames) aware = aware || termName.starts_with(name);
  if (!aware) return CursorStyleSequences{};
  return CursorStyleSequences{DecscusrFor(kBlinkingUnderline), DecscusrFor(kBlinkingBlock),
                              DecscusrFor(kOwnShape)};
}

CursorStyleSequences CursorStyleForCurrentTerminal() {
  const char* name = termname();
  char* setStyle = tigetstr("Ss");
  const bool has = setStyle != nullptr && setStyle != reinterpret_cast<char*>(-1);
  return CursorStyleFor(name != nullptr ? name : "", has ? std::string_view(setStyle) : std::string_view(),
                        std::getenv("TMUX") != nullptr);
}

}  // namespace vantrell
