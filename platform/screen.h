// SPDX-License-Identifier: MIT
// Screen and text output: the two screen modes, the colour registers, the text cursor, the text
// window and the printing rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/print_format.h"
#include "platform/video_state.h"

namespace picswap {

class Screen {
 public:
  explicit Screen(VideoState& video) : video_(video) {}

  // Told after every switch of the screen mode, which is where a host opens its display.
  void SetModeListener(std::function<void()> listener) { modeListener_ = std::move(listener); }

  // The 256-colour mode or the text mode. A value of neither fails with error 5.
  void SetScreenMode(ScreenMode mode);
  void ClearScreen();
  // Mode 13 only; 0-255, else error 5.
  void SetTextColour(int colour);
  // Row in the text window or 25, column 1-40; else error 5.
  void SetCursor(int row, int column);
  void PrintString(std::string_view text, Separator separator);
  void PrintInteger(std::int16_t value, Separator separator);
  void PrintLong(std::int32_t value, Separator separator);
  // 1 <= top <= bottom <= 25, else error 5; the cursor goes to (top, 1).
  void SetTextWindow(int top, int bottom);
  void ResetTextWindow();
  void ResetPalette();
  // colour = red + 256 * green + 65536 * blue, each level 0-63; index 0-255; else error 5.
  void SetPaletteEntry(int index, std::int32_t colour);

  // The line-input cursor: XORs the cursor's cell with the text colour, all eight pixel rows
  // (overwrite shape) or the lower four (insert shape). Applying it twice restores the cell.
  enum class CursorShape { Overwrite, Insert };
  void XorCursor(CursorShape shape);

  // Writes one character at the cursor without any control-code meaning, as line input echoes it.
  void WriteCharacter(std::uint8_t code);
  // The line feed of the printing rules.
  void LineFeed();

  [[nodiscard]] int Row() const { return row_; }
  [[nodiscard]] int Column() const { return column_; }
  [[nodiscard]] int TextColour() const { return textColour_; }
  [[nodiscard]] int WindowTop() const { return windowTop_; }
  [[nodiscard]] int WindowBottom() const { return windowBottom_; }
  [[nodiscard]] int LineWidth() const;
  [[nodiscard]] const VideoState& Video() const { return video_; }

 private:
  void PrintItem(std::string_view text, Separator separator);
  void DrawCharacter(std::uint8_t code);
  void ScrollWindow();

  VideoState& video_;
  std::function<void()> modeListener_;
  int row_ = 1;
  int column_ = 1;  // 41 means a wrap is pending
  int textColour_ = 7;
  int windowTop_ = 1;
  int windowBottom_ = 24;
};

// The print target of a sequential file: the same items and separators as the screen, counted
// in its own column (bytes of code 32 and above since the last carriage return, modulo 256), with
// no line width. It collects the bytes; the caller writes them out in one piece.
class TextFilePrinter {
 public:
  void PrintString(std::string_view text, Separator separator);
  void PrintInteger(std::int16_t value, Separator separator);
  [[nodiscard]] const std::string& Bytes() const { return bytes_; }

 private:
  void Put(std::string_view text);
  void ApplySeparator(Separator separator);

  std::string bytes_;
  std::uint8_t column_ = 0;
};

}  // namespace picswap
