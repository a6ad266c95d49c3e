// SPDX-License-Identifier: MIT
// Reads text back from the display: which character, in which colour, each text cell shows.
#pragma once

#include <string>

#include "platform/video_state.h"

namespace picswap {

// What one text cell shows. A cell is readable when it is all colour 0 (a blank, code 32) or
// exactly one glyph of the font in one colour on colour 0.
struct CellReading {
  bool readable = false;
  int code = 0;     // the character code; 32 for a blank cell
  int colour = 0;   // the glyph's colour index; 0 for a blank cell
};

// The cell at row 1-25 and column 1 to TextRowWidth(video): in mode 13 read from the pixels, in
// the text mode from the character cells (foreground in the low nibble, background in the high
// nibble), judged by the same rule. A position outside the screen reads as unreadable.
[[nodiscard]] CellReading ReadCell(const VideoState& video, int row, int column);

// The number of cells in a row: 40 in mode 13, the text screen's width in the text mode.
[[nodiscard]] int TextRowWidth(const VideoState& video);

// A row as a string, one character a cell: a blank for a blank cell, the character for a readable
// cell of a printable code (32-126), '?' for an unreadable cell or another code.
[[nodiscard]] std::string ReadTextRow(const VideoState& video, int row);

// The character ReadTextRow shows for a cell.
[[nodiscard]] char ShownCharacter(const CellReading& reading);

}  // namespace picswap
