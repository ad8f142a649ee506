#include "ui/text_field.h"

#include <algorithm>

#include "screen/drawing.h"
#include "ui/field_editing.h"
#include "ui/keyboard.h"

namespace vantrell {

namespace {

// The small dot that shows the free cells of a text field.
constexpr std::uint8_t kFreeCell = 250;

class TextEditor {
 public:
  TextEditor(Console& console, int row, int column, const std::string& text, int width, int maxLength,
             Attr attrEdit)
      : console_(console),
        row_(row),
        column_(column),
        width_(FieldWidth(width)),
        maxLength_(std::max(width_, maxLength)),
        text_(text.substr(0, static_cast<std::size_t>(maxLength_))),
        attrEdit_(attrEdit) {}

  static int FieldWidth(int width) { return std::clamp(width, 1, kMaxFieldLength); }

  // Reads keys until one ends the field; returns the ending key code.
  ScanCode Run(const CharSet& allowedChars, const KeySet& exitKeys) {
    const FieldCursor shown(console_.screen);
    cursor_ = std::min(Length(), maxLength_ - 1);
    ScrollToCursor();
    Paint(attrEdit_);
    ShowInsertMode(console_);
    PlaceCursor(console_.screen, row_, column_ + cursor_ - offset_);
    for (;;) {
      const Key k = GetKey(console_);
      ScanCode key = ScanCode::None;
      if (k.ch >= 32) {
        if (allowedChars.Contains(k.ch)) {
          Type(k.ch);
        } else {
          Beep(console_);
        }
      } else if (HandleKey(k.scan, exitKeys, key)) {
        return key;
      }
      if (ScrollToCursor()) Repaint();
      PlaceCursor(console_.screen, row_, column_ + cursor_ - offset_);
    }
  }

  bool Changed() const { return changed_; }
  const std::string& Text() const { return text_; }

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  bool Scrolls() const { return maxLength_ > width_; }

  // A field that holds more than it shows keeps the cursor in view; true
  // when the view moved. A field of its own width never scrolls: its cursor
  // may stand just past its last cell.
  bool ScrollToCursor() {
    if (!Scrolls()) return false;
    const int before = offset_;
    if (cursor_ < offset_) offset_ = cursor_;
    if (cursor_ > offset_ + width_ - 1) offset_ = cursor_ - width_ + 1;
    return offset_ != before;
  }

  // The free cells show as dots.
  void Paint(Attr attr) {
    FillRect(console_.screen, row_, column_, 1, width_, attr, kFreeCell);
    WriteText(
        console_.screen, row_, column_,
        std::string_view(text_).substr(static_cast<std::size_t>(offset_), static_cast<std::size_t>(width_)));
  }
  void Repaint() { Paint(KEEP_ATTR); }

  // True when the key ends the field.
  bool HandleKey(ScanCode code, const KeySet& exitKeys, ScanCode& key) {
    return HandleFieldKey(console_, code, cursor_, Length(), exitKeys, key, [this](ScanCode own) {
      switch (own) {
        case ScanCode::Del:
          if (cursor_ < Length()) {
            text_.erase(static_cast<std::size_t>(cursor_), 1);
            changed_ = true;
            Repaint();
          }
          return true;
        case ScanCode::Backspace:
          if (cursor_ > 0) {
            text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
            changed_ = true;
            Repaint();
            --cursor_;
          } else {
            Beep(console_);
          }
          return true;
        case ScanCode::CtrlEnd:
          text_.clear();
          changed_ = true;
          Repaint();
          cursor_ = 0;
          return true;
        default: return false;
      }
    });
  }

  void Type(std::uint8_t ch) {
    // A key typed into a full field still counts as a change.
    changed_ = true;
    if (cursor_ >= maxLength_) {
      Beep(console_);
      return;
    }
    const auto at = static_cast<std::size_t>(cursor_);
    ++cursor_;
    const char c = static_cast<char>(ch);
    if (cursor_ > Length()) {
      text_.push_back(c);
    } else if (console_.insertMode) {
      // The last character of a full field drops off.
      text_.insert(at, 1, c);
      text_.resize(std::min(text_.size(), static_cast<std::size_t>(maxLength_)));
    } else {
      text_[at] = c;
    }
    ScrollToCursor();
    Repaint();
  }

  Console& console_;
  int row_;
  int column_;
  int width_;
  int maxLength_;  // width_ for a field that holds no more than it shows
  std::string text_;
  int cursor_ = 0;
  int offset_ = 0;  // the first character shown
  Attr attrEdit_;
  bool changed_ = false;
};

}  // namespace

void TextField(Console& console, int row, int column, std::string& text, int width,
               const CharSet& allowedChars, const KeySet& exitKeys, ScanCode& key, bool& changed,
               Attr attrNormal, Attr attrEdit, int maxLength) {
  TextEditor editor(console, row, column, text, width, maxLength, attrEdit);
  key = editor.Run(allowedChars, exitKeys);
  changed = editor.Changed();
  if (changed) text = editor.Text();

  // An unchanged text may be longer than the field; only the field's own
  // cells are written.
  const int shown = TextEditor::FieldWidth(width);
  FillRect(console.screen, row, column, 1, shown, attrNormal, ' ');
  WriteText(console.screen, row, column, std::string_view(text).substr(0, static_cast<std::size_t>(shown)));
  SetCursorShape(console.screen, CursorShape::Normal);
}

}  // namespace vantrell
