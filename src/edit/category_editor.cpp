#include "edit/category_editor.h"

#include <array>
#include <string>
#include <utility>

#include "context/status_line.h"
#include "context/topic.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/message_box.h"
#include "ui/text_field.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kListLeft = 3;  // the list's left frame; with its shadow 19 cells wide
constexpr int kImageWidth = 19;
constexpr int kNameColumn = 4;
constexpr int kFloatingBoxLeft = 23;  // the picked-up name's box, on desktop beside the list
constexpr int kFloatingNameColumn = 24;
constexpr int kFloatingBoxHeight = 4;

constexpr KeySet kExitKeys{ScanCode::Esc, ScanCode::Enter, ScanCode::F10, ScanCode::Up, ScanCode::Down};

constexpr CharSet NameChars() {
  CharSet chars;
  chars.AddRange(1, 255);
  return chars;
}
constexpr CharSet kNameChars = NameChars();

int ListRow(int position) { return position + 2; }

std::size_t Slot(int position) { return static_cast<std::size_t>(position - 1); }

// Pieces of the freshly drawn screen, drawn again wherever the list changes.
struct ListImages {
  ScreenImage listRow;      // an empty list line with its frame and shadow
  ScreenImage holeRow;      // the backdrop under the list, left behind by a picked-up line
  ScreenImage floatingBox;  // top frame line, then the last list line, bottom frame and shadow
};

void SaveListImages(const Screen& screen, ListImages& images) {
  SaveRect(screen, 3, kListLeft, 1, kImageWidth, images.listRow);
  SaveRect(screen, 24, kListLeft, 1, kImageWidth, images.holeRow);
  // Rows 21..24 go in first; row 2 then takes the first row's place, so the
  // box reads top frame, last line, bottom frame, shadow.
  SaveRect(screen, 21, kListLeft, kFloatingBoxHeight, kImageWidth, images.floatingBox);
  ScreenImage topFrame;
  SaveRect(screen, 2, kListLeft, 1, kImageWidth, topFrame);
  for (int c = 1; c <= kImageWidth; ++c) images.floatingBox.At(1, c) = topFrame.At(1, c);
}

struct EditorState {
  std::array<std::string, kCategoryCount> names;  // working copy, by the category's old number
  std::array<int, kCategoryCount> order{};        // old category number shown at each position
  int cursor = 1;
  bool pickedUp = false;
  bool changed = false;

  std::string& NameAt(int position) { return names[Slot(order[Slot(position)])]; }
};

void EraseFloatingBox(App& app, int position) {
  FillRect(app.console.screen, position + 1, kFloatingBoxLeft, kFloatingBoxHeight, kImageWidth,
           app.console.scheme.attrDesktop, kDesktopShade);
}

void DrawListLine(App& app, const ListImages& images, EditorState& state, int position) {
  Screen& screen = app.console.screen;
  const int row = ListRow(position);
  if (state.pickedUp && position == state.cursor) {
    DrawImage(screen, row, kListLeft, images.holeRow);
    DrawImage(screen, row - 1, kFloatingBoxLeft, images.floatingBox);
    WriteText(screen, row, kFloatingNameColumn, state.NameAt(position));
  } else {
    DrawImage(screen, row, kListLeft, images.listRow);
    WriteText(screen, row, kNameColumn, state.NameAt(position));
  }
}

// Carries every month's expenses to the categories' new positions. Months
// outside the data range hold nothing positive, so they are left alone.
void RearrangeMonths(VehicleData& vehicle, const std::array<int, kCategoryCount>& order) {
  if (vehicle.firstDataMonth < 0) return;
  for (int m = vehicle.firstDataMonth; m <= vehicle.lastDataMonth && m < kMonthCount; ++m) {
    auto& expense = vehicle.months[static_cast<std::size_t>(m)].expense;
    const auto old = expense;
    for (int k = 1; k <= kCategoryCount; ++k) expense[Slot(k)] = old[Slot(order[Slot(k)])];
  }
}

void StoreChanges(App& app, const EditorState& state) {
  VehicleData& vehicle = app.vehicle;
  vehicle.fileModified = true;
  bool reordered = false;
  for (int k = 1; k <= kCategoryCount; ++k) {
    const int category = state.order[Slot(k)];
    vehicle.categoryNames[Slot(k)].Set(state.names[Slot(category)]);
    if (category != k) reordered = true;
  }
  // A category carried away and back again leaves the months as they are.
  if (!reordered) return;
  Console& console = app.console;
  MessageBox(console, "Your data is being rearranged.", "", MessageMode::PleaseWait,
             console.scheme.attrMessage);
  RearrangeMonths(vehicle, state.order);
  MessageBox(console, "", "", MessageMode::Close, console.scheme.attrMessage);
}

}  // namespace

ScanCode CategoryEditor(App& app) {
  app.lastTopic = Topic::ExpenseCategories;
  Console& console = app.console;
  Screen& screen = console.screen;

  EditorState state;
  for (int k = 1; k <= kCategoryCount; ++k) {
    state.names[Slot(k)] = app.vehicle.categoryNames[Slot(k)].Text();
    state.order[Slot(k)] = k;
  }

  ScreenImage image;
  DecodeScreen(console, ScreenId::CategoryEditor, image);
  CopyStatusRow(app.statusRow, image);
  DrawImage(screen, 1, 1, image);
  ListImages images;
  SaveListImages(screen, images);
  for (int k = 1; k <= kCategoryCount; ++k) DrawListLine(app, images, state, k);

  ScanCode key = ScanCode::None;
  do {
    int& k = state.cursor;
    const int column = state.pickedUp ? kFloatingNameColumn : kNameColumn;
    bool renamed = false;
    TextField(console, ListRow(k), column, state.NameAt(k), kCategoryNameLength, kNameChars, kExitKeys, key,
              renamed, console.scheme.attrMenu, console.scheme.attrMenuBar);
    if (renamed) state.changed = true;

    const int previous = k;
    if (key == ScanCode::Up) {
      if (k > 1) --k;
    } else if (key == ScanCode::Down) {
      if (k < kCategoryCount) ++k;
    } else if (key == ScanCode::Enter) {
      if (state.pickedUp) {
        state.pickedUp = false;
        EraseFloatingBox(app, k);
      } else {
        state.pickedUp = true;
      }
    }

    if (state.pickedUp && k != previous) {
      std::swap(state.order[Slot(k)], state.order[Slot(previous)]);
      EraseFloatingBox(app, previous);
      DrawListLine(app, images, state, previous);
      state.changed = true;
    }
    DrawListLine(app, images, state, k);
  } while (key != ScanCode::Esc && key != ScanCode::F10);

  if (state.changed) StoreChanges(app, state);
  return key;
}

}  // namespace vantrell
