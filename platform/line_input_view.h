// SPDX-License-Identifier: MIT
// The screen side of line input: the typed text laid out from where the prompt left the cursor,
// wrapping past column 40 onto the rows below, and the XOR cursor over it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/screen.h"

namespace picswap {

class LineInputView {
 public:
  // The text starts at the screen's cursor.
  explicit LineInputView(Screen& screen);

  // Draws the cursor over the cell of the text position index.
  void ShowCursor(std::size_t index, Screen::CursorShape shape);
  // Applies the cursor's XOR again, which restores the cell; nothing when it is not shown.
  void HideCursor();
  // Redraws the cells from the first character that differs to the end of the longer text, so an
  // insertion or deletion moves the rest of the line; cells past the new end become blanks.
  void Redraw(const std::string& before, const std::string& after);
  // Puts the screen's cursor at the start of the row after a text of this length.
  void MoveBelow(std::size_t length);

 private:
  struct Cell {
    int row = 0;
    int column = 0;
  };
  // The cell of a text position; scrolls the text window up when the cell lies below it.
  Cell CellOf(std::size_t index);
  void DrawAt(std::size_t index, char character);

  Screen& screen_;
  int originRow_;
  int originColumn_;
  bool cursorShown_ = false;
  Cell cursorCell_;
  Screen::CursorShape cursorShape_ = Screen::CursorShape::Overwrite;
};

}  // namespace picswap
