/*
 * Shows the description screen and lets the user edit the text in place. The stored image is drawn
 * first, then the sentence naming the file is centred over its top row, with the name in a colour
 * of its own. The key that ends the field decides whether the edit stays and whether the file
 * counts as modified.
 */
#include "files/description_screen.h"

#include "context/topic.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/text_field.h"
#include "vehicle/formatting.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kFieldRow = 9;
constexpr int kFieldColumn = 21;
constexpr int kFieldWidth = 40;
constexpr std::string_view kSentenceStart = "The current file is ";

constexpr CharSet DescriptionChars() {
  CharSet chars;
  chars.AddRange(1, 255);
  return chars;
}

}  // namespace

std::string FileSentence(const VehicleData& vehicle) {
  std::string sentence = std::string(kSentenceStart) + vehicle.fileName + ".  ";
  // A negative month means that no data has been entered.
  if (vehicle.firstDataMonth < 0 || vehicle.lastDataMonth < 0) {
    sentence += "No monthly data has been entered yet.";
  } else if (vehicle.firstDataMonth < vehicle.lastDataMonth) {
    sentence += "It contains data from " + ShortMonthText(vehicle.firstDataMonth) + " to " +
                ShortMonthText(vehicle.lastDataMonth) + ".";
  } else {
    sentence += "This file currently contains data for " + ShortMonthText(vehicle.firstDataMonth) + ".";
  }
  // The cut keeps the sentence within one row, and so keeps the start column worked out below at 1
  // or more.
  return sentence.substr(0, Screen::kColumns);
}

ScanCode DescriptionScreen(App& app) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  app.lastTopic = Topic::Description;

  ScreenImage image;
  DecodeScreen(console, ScreenId::Description, image);
  DrawImage(console.screen, 1, 1, image);
  const std::string sentence = FileSentence(vehicle);
  // An odd blank goes to the right: a sentence 5 short of the row starts in column 3.
  const int column = (Screen::kColumns - static_cast<int>(sentence.size())) / 2 + 1;
  WriteText(console.screen, 1, column, sentence);
  SetAttr(console.screen, 1, column + static_cast<int>(kSentenceStart.size()), 1,
          static_cast<int>(vehicle.fileName.size()), console.scheme.attrFileName);

  static constexpr CharSet kChars = DescriptionChars();
  static constexpr KeySet kExits{ScanCode::Esc, ScanCode::Enter, ScanCode::F10};
  // TextField edits the description itself, so Esc needs this copy to go back to.
  const std::string original = vehicle.description;
  ScanCode key = ScanCode::None;
  bool changed = false;
  TextField(console, kFieldRow, kFieldColumn, vehicle.description, kFieldWidth, kChars, kExits, key, changed,
            KEEP_ATTR, KEEP_ATTR);
  if (key == ScanCode::Esc) {
    vehicle.description = original;
  } else if (changed) {
    vehicle.fileModified = true;
  }
  return key;
}

}  // namespace vantrell
