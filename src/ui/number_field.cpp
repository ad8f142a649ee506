#include "ui/number_field.h"

#include <algorithm>
#include <optional>

#include "screen/drawing.h"
#include "ui/field_editing.h"
#include "ui/keyboard.h"
#include "vehicle/formatting.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNumberCharacter(std::uint8_t ch) {
  return IsDigit(static_cast<char>(ch)) || ch == ',' || ch == '.';
}

// True when text holds nothing but what a number is written with.
bool IsNumberText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return IsDigit(c) || c == ',' || c == '.' || c == ' '; });
}

// The 0-based position of the point, or the length when there is none.
int PointIndex(std::string_view text) { return static_cast<int>(std::min(text.find('.'), text.size())); }

class NumberEditor {
 public:
  NumberEditor(Console& console, int row, int column, std::string_view text, std::string_view mask)
      : console_(console),
        row_(row),
        column_(column),
        mask_(mask.substr(0, kMaxFieldLength)),
        width_(static_cast<int>(mask_.size())),
        maskPoint_(PointIndex(mask_)),
        text_(text.substr(0, mask_.size())),
        shownAsItIs_(!IsNumberText(text_)) {}

  ScanCode Run(const KeySet& exitKeys, Attr attrEdit) {
    const FieldCursor shown(console_.screen);
    // A value too wide for its mask comes as the overflow text: it is shown
    // as the column shows it, never laid out as a number (which would show
    // nothing), until the first edit starts a number afresh.
    if (!shownAsItIs_) Fit(' ');
    FillRect(console_.screen, row_, column_, 1, width_, attrEdit, ' ');
    WriteText(console_.screen, row_, column_, text_);
    PlaceStartCursor();
    ShowInsertMode(console_);
    PlaceCursor(console_.screen, row_, column_ + cursor_);
    for (;;) {
      const Key k = GetKey(console_);
      if (k.ch == '.' && maskPoint_ == width_) {
        // A whole-number field has no decimal places to show: a point kept
        // out of sight would only make the next Backspace seem to do nothing.
        Beep(console_);
      } else if (IsNumberCharacter(k.ch)) {
        Type(static_cast<char>(k.ch));
      } else {
        ScanCode key = ScanCode::None;
        if (HandleKey(k.scan, exitKeys, key)) return key;
      }
      PlaceCursor(console_.screen, row_, column_ + cursor_);
    }
  }

  void PlaceStartCursor() {
    // On the point, or just past the integer digits; a mask that starts with
    // its point leaves nothing before it. A text shown as it is has no point
    // of its own: the mask's.
    if (shownAsItIs_) {
      cursor_ = maskPoint_;
    } else {
      cursor_ = text_.empty() ? std::max(width_ - 1, 0) : textPoint_;
    }
  }

  // The first edit of a text shown as it is replaces it.
  void StartAfresh() {
    if (!shownAsItIs_) return;
    shownAsItIs_ = false;
    text_.clear();
    Fit(' ');
    PlaceStartCursor();
  }

  // The text as the field finishes it: empty decimal places become '0'.
  void Finish() { Fit('0'); }

  bool Changed() const { return changed_; }
  const std::string& Text() const { return text_; }
  int Width() const { return width_; }

 private:
  int Length() const { return static_cast<int>(text_.size()); }

  void Fit(char fill) {
    PictureFit fit = FitToPicture(text_, mask_, fill, cursor_);
    text_ = std::move(fit.text);
    cursor_ = fit.cursor;
    textPoint_ = PointIndex(text_);
    FillRect(console_.screen, row_, column_, 1, width_, KEEP_ATTR, ' ');
    WriteText(console_.screen, row_, column_, text_);
  }

  void Type(char ch) {
    StartAfresh();
    changed_ = true;
    firstKey_ = false;
    // Past the field only a mask without a point still takes keys there.
    if (cursor_ >= width_ && cursor_ != maskPoint_) {
      Beep(console_);
      return;
    }
    if (cursor_ == textPoint_ && ch != '.') {
      // On the point: the integer part grows to the left, the cursor stays.
      text_.insert(static_cast<std::size_t>(textPoint_), 1, ch);
      Fit(' ');
      cursor_ = textPoint_;
      return;
    }
    const auto at = static_cast<std::size_t>(cursor_);
    ++cursor_;
    if (cursor_ > Length()) {
      text_.push_back(ch);
    } else if (console_.insertMode) {
      text_.insert(at, 1, ch);
    } else {
      text_[at] = ch;
    }
    Fit(' ');
    if (!console_.insertMode && cursor_ < Length() && text_[static_cast<std::size_t>(cursor_)] == ',') {
      ++cursor_;
    }
  }

  // True when the key ends the field.
  bool HandleKey(ScanCode code, const KeySet& exitKeys, ScanCode& key) {
    // The first key may leave the field at once, so a grid can be walked
    // through with the arrows without editing every cell.
    if (firstKey_ && exitKeys.Contains(code)) {
      key = code;
      return true;
    }
    firstKey_ = false;
    return HandleFieldKey(console_, code, cursor_, Length(), exitKeys, key, [this](ScanCode own) {
      switch (own) {
        case ScanCode::Del:
          StartAfresh();
          if (cursor_ < Length()) {
            text_.erase(static_cast<std::size_t>(cursor_), 1);
            changed_ = true;
          }
          Fit(' ');
          return true;
        case ScanCode::Backspace:
          StartAfresh();
          if (cursor_ > 0) {
            changed_ = true;
            // On the point the last integer digit goes and the cursor stays.
            text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
            if (cursor_ != textPoint_) --cursor_;
          } else {
            Beep(console_);
          }
          Fit(' ');
          return true;
        default: return false;
      }
    });
  }

  Console& console_;
  int row_;
  int column_;
  std::string mask_;
  int width_;
  int maskPoint_;  // 0-based position of the mask's point, or width_
  std::string text_;
  int textPoint_ = 0;  // 0-based position of the text's point, or its length
  int cursor_ = 0;
  bool shownAsItIs_ = false;
  bool firstKey_ = true;
  bool changed_ = false;
};

// The decimal value of a run of digits, when it is one and fits 32 bits.
std::optional<std::int64_t> DigitsValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kClampedValue) return std::nullopt;
  }
  return value;
}

// The fixed-point value of a finished number text.
std::int32_t NumberValue(std::string text, int divisor) {
  std::erase_if(text, [](char c) { return c == ' ' || c == ','; });
  if (text.empty()) return NO_VALUE;
  const std::size_t point = text.find('.');
  const std::optional<std::int64_t> whole = DigitsValue(std::string_view(text).substr(0, point));
  if (!whole) return NO_VALUE;
  std::int64_t value = *whole * std::max(divisor, 1);
  if (point != std::string::npos) {
    if (const auto fraction = DigitsValue(std::string_view(text).substr(point + 1))) {
      value += *fraction;
    }
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, kClampedValue));
}

}  // namespace

PictureFit FitToPicture(std::string_view text, std::string_view mask, char fill, int cursor) {
  const int maskPoint = PointIndex(mask);
  const bool hasPoint = text.find('.') != std::string_view::npos;
  const int textPoint = PointIndex(text);

  std::string result(mask);
  if (!hasPoint) result.resize(static_cast<std::size_t>(maskPoint));

  // Integer digits, right to left into the '#' positions before the point.
  const bool cursorOnDigit =
      cursor >= 0 && cursor < textPoint && IsDigit(text[static_cast<std::size_t>(cursor)]);
  int landed = -1;
  auto digitBefore = [&](int from) {
    while (from >= 0 && !IsDigit(text[static_cast<std::size_t>(from)])) --from;
    return from;
  };
  int source = digitBefore(textPoint - 1);
  for (int pos = maskPoint - 1; pos >= 0; --pos) {
    char& cell = result[static_cast<std::size_t>(pos)];
    if (source < 0) {
      cell = ' ';
    } else if (cell == '#') {
      cell = text[static_cast<std::size_t>(source)];
      if (cursorOnDigit && source == cursor) landed = pos;
      source = digitBefore(source - 1);
    }
  }

  // No leading zeros, but the place before the point always shows a digit.
  for (int pos = 0; pos < maskPoint - 1; ++pos) {
    char& cell = result[static_cast<std::size_t>(pos)];
    if (cell != ' ' && cell != ',' && cell != '0') break;
    cell = ' ';
  }

  std::string decimals;
  if (hasPoint) {
    for (char c : text.substr(static_cast<std::size_t>(textPoint) + 1)) {
      if (IsDigit(c)) decimals.push_back(c);
    }
  }
  if (!decimals.empty() && maskPoint > 0 && !IsDigit(result[static_cast<std::size_t>(maskPoint - 1)])) {
    result[static_cast<std::size_t>(maskPoint - 1)] = '0';
  }

  std::size_t next = 0;
  for (std::size_t pos = static_cast<std::size_t>(maskPoint) + 1; pos < result.size(); ++pos) {
    result[pos] = next < decimals.size() ? decimals[next++] : fill;
  }

  return PictureFit{std::move(result), landed >= 0 ? landed : cursor};
}

void NumberField(Console& console, int row, int column, std::string& text, std::string_view mask,
                 const KeySet& exitKeys, ScanCode& key, bool& changed, Attr attrNormal, Attr attrEdit) {
  NumberEditor editor(console, row, column, text, mask);
  key = editor.Run(exitKeys, attrEdit);
  changed = editor.Changed();
  if (changed) {
    editor.Finish();
    text = editor.Text();
  }
  // An unchanged text may be longer than the field; only the field's own
  // cells are written.
  const auto width = static_cast<std::size_t>(editor.Width());
  FillRect(console.screen, row, column, 1, editor.Width(), attrNormal, ' ');
  WriteText(console.screen, row, column, std::string_view(text).substr(0, width));
  SetCursorShape(console.screen, CursorShape::Normal);
}

void NumberCell(Console& console, int row, int column, std::int32_t& value, int divisor,
                std::string_view mask, const KeySet& exitKeys, ScanCode& key, bool& changed, Attr attrNormal,
                Attr attrEdit) {
  std::string text = value >= 0 ? FormatNumber(value, divisor, mask) : std::string();
  NumberField(console, row, column, text, mask, exitKeys, key, changed, attrNormal, attrEdit);
  if (changed) value = NumberValue(std::move(text), divisor);
}

}  // namespace vantrell
