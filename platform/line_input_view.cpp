// SPDX-License-Identifier: MIT
// The screen side of line input: the typed text on the screen and the XOR cursor over it.
#include "platform/line_input_view.h"

#include <algorithm>

namespace picswap {

namespace {

constexpr int kColumns = 40;

}  // namespace

LineInputView::LineInputView(Screen& screen)
    : screen_(screen), originRow_(screen.Row()), originColumn_(screen.Column()) {}

LineInputView::Cell LineInputView::CellOf(std::size_t index) {
  // Columns are counted from 1, so an origin column of 35 and index 10 give offset 44: one row
  // below the origin, column 5.
  const std::size_t offset = static_cast<std::size_t>(originColumn_ - 1) + index;
  Cell cell{originRow_ + static_cast<int>(offset / kColumns),
            static_cast<int>(offset % kColumns) + 1};
  // Each line feed at the window's bottom scrolls the text up one row, so the origin row moves up
  // with it and later cells stay in line.
  while (cell.row > screen_.WindowBottom()) {
    screen_.SetCursor(screen_.WindowBottom(), 1);
    screen_.LineFeed();
    --originRow_;
    --cell.row;
  }
  return cell;
}

void LineInputView::ShowCursor(std::size_t index, Screen::CursorShape shape) {
  // The old cursor is XORed away first; otherwise its mark would stay on the screen next to the
  // new one.
  HideCursor();
  cursorCell_ = CellOf(index);
  cursorShape_ = shape;
  screen_.SetCursor(cursorCell_.row, cursorCell_.column);
  screen_.XorCursor(cursorShape_);
  cursorShown_ = true;
}

void LineInputView::HideCursor() {
  if (!cursorShown_) {
    return;
  }
  screen_.SetCursor(cursorCell_.row, cursorCell_.column);
  screen_.XorCursor(cursorShape_);
  cursorShown_ = false;
}

void LineInputView::DrawAt(std::size_t index, char character) {
  const Cell cell = CellOf(index);
  if (cell.row < screen_.WindowTop()) {
    return;  // scrolled off the window's top
  }
  screen_.SetCursor(cell.row, cell.column);
  screen_.WriteCharacter(static_cast<std::uint8_t>(character));
}

void LineInputView::Redraw(const std::string& before, const std::string& after) {
  HideCursor();
  std::size_t first = 0;
  // The shared prefix stays as drawn; only the cells from the first difference on are rewritten.
  while (first < before.size() && first < after.size() && before[first] == after[first]) {
    ++first;
  }
  const std::size_t end = std::max(before.size(), after.size());
  for (std::size_t index = first; index < end; ++index) {
    DrawAt(index, index < after.size() ? after[index] : ' ');
  }
}

void LineInputView::MoveBelow(std::size_t length) {
  HideCursor();
  const Cell last = CellOf(length == 0 ? 0 : length - 1);
  // The last cell may have scrolled above the window, so the row is held at the window's top.
  screen_.SetCursor(std::max(last.row, screen_.WindowTop()), 1);
  screen_.LineFeed();
}

}  // namespace picswap
