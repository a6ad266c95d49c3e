// SPDX-License-Identifier: MIT
// Screen and text output: the two screen modes, the colour registers, the text cursor, the text
// window and the printing rules.
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/colours.h"
#include "platform/default_palette.h"
#include "platform/font.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr int kCellSize = 8;
constexpr int kGraphicsColumns = kScreenWidth / kCellSize;  // 40
constexpr int kGraphicsTextColour = colour::kWhite;
constexpr int kTextModeColour = colour::kLightGrey;
constexpr int kStartWindowBottom = 24;
constexpr TextCell kBlankCell{' ', kTextModeColour};

void FillTextRow(VideoState& video, int row, TextCell cell) {
  std::fill_n(video.cells.begin() + (row - 1) * kMaxTextColumns, kMaxTextColumns, cell);
}

}  // namespace

int Screen::LineWidth() const {
  return video_.mode == ScreenMode::Graphics ? kGraphicsColumns : video_.textColumns;
}

void Screen::SetScreenMode(ScreenMode wanted) {
  if (wanted != ScreenMode::Text && wanted != ScreenMode::Graphics) {
    IllegalFunctionCall();
  }
  // Asking for the mode already set keeps the screen as it is; on the start-up text screen this
  // keeps its width.
  if (wanted == video_.mode) {
    return;
  }
  video_.mode = wanted;
  if (wanted == ScreenMode::Graphics) {
    // The 40 columns of this mode carry over to a later switch back to the text mode.
    video_.textColumns = kGraphicsColumns;
    video_.registers = DefaultPalette();
    textColour_ = kGraphicsTextColour;
  } else {
    textColour_ = kTextModeColour;
  }
  windowTop_ = 1;
  windowBottom_ = kStartWindowBottom;
  video_.Touch();
  ClearScreen();
  if (modeListener_) {
    modeListener_();
  }
}

void Screen::ClearScreen() {
  if (video_.mode == ScreenMode::Graphics) {
    video_.pixels.fill(0);
  } else {
    video_.cells.fill(kBlankCell);
  }
  row_ = windowTop_;
  column_ = 1;
  video_.Touch();
}

void Screen::SetTextColour(int colour) {
  if (colour < 0 || colour > 255) {
    IllegalFunctionCall();
  }
  textColour_ = colour;
}

void Screen::SetCursor(int row, int column) {
  const bool rowInWindow = row >= windowTop_ && row <= windowBottom_;
  if (!(rowInWindow || row == kTextRows) || column < 1 || column > LineWidth()) {
    IllegalFunctionCall();
  }
  row_ = row;
  column_ = column;
}

void Screen::PrintString(std::string_view text, Separator separator) { PrintItem(text, separator); }

void Screen::PrintInteger(std::int16_t value, Separator separator) {
  PrintItem(FormatNumber(value), separator);
}

void Screen::PrintLong(std::int32_t value, Separator separator) {
  PrintItem(FormatNumber(value), separator);
}

void Screen::PrintItem(std::string_view text, Separator separator) {
  const int width = LineWidth();
  // An item that does not fit in the rest of the line starts on the next one, unless the line
  // is still empty; a longer item then wraps character by character.
  const int room = width - (column_ - 1);
  if (static_cast<int>(text.size()) > room && column_ != 1) {
    LineFeed();
  }
  for (const char character : text) {
    WriteCharacter(static_cast<std::uint8_t>(character));
  }
  switch (separator) {
    case Separator::LineEnd:
      LineFeed();
      break;
    case Separator::NoSeparator:
      break;
    case Separator::NextZone: {
      const int p = column_ - 1;
      const int blanks = ZoneBlanks(p);
      // The zone's blanks are written only while a whole further zone still fits after them.
      if (width - p >= blanks + kPrintZoneWidth) {
        for (int i = 0; i < blanks; ++i) {
          WriteCharacter(' ');
        }
      } else if (column_ != 1) {
        LineFeed();
      }
      break;
    }
  }
}

void Screen::SetTextWindow(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > kTextRows) {
    IllegalFunctionCall();
  }
  windowTop_ = top;
  windowBottom_ = bottom;
  row_ = top;
  column_ = 1;
}

void Screen::ResetTextWindow() { SetTextWindow(1, kTextRows); }

void Screen::ResetPalette() {
  video_.registers = DefaultPalette();
  video_.Touch();
}

void Screen::SetPaletteEntry(int index, std::int32_t colour) {
  if (index < 0 || index > 255 || colour < 0 || colour > 0xFFFFFF) {
    IllegalFunctionCall();
  }
  const int red = colour & 0xFF;
  const int green = (colour >> 8) & 0xFF;
  const int blue = (colour >> 16) & 0xFF;
  if (red > 63 || green > 63 || blue > 63) {
    IllegalFunctionCall();
  }
  video_.registers[index] = Rgb6{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(blue)};
  video_.Touch();
}

void Screen::XorCursor(CursorShape shape) {
  // The text mode has no pixels to XOR, and a pending wrap (column 41) has no cell yet.
  if (video_.mode != ScreenMode::Graphics || column_ > kGraphicsColumns) {
    return;
  }
  const int firstRow = shape == CursorShape::Insert ? kCellSize / 2 : 0;
  const int left = (column_ - 1) * kCellSize;
  const int top = (row_ - 1) * kCellSize;
  for (int y = firstRow; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      video_.Pixel(left + x, top + y) ^= static_cast<std::uint8_t>(textColour_);
    }
  }
  video_.Touch();
}

void Screen::WriteCharacter(std::uint8_t code) {
  if (column_ > LineWidth()) {
    LineFeed();
  }
  DrawCharacter(code);
  ++column_;
}

void Screen::DrawCharacter(std::uint8_t code) {
  if (video_.mode == ScreenMode::Text) {
    video_.Cell(row_, column_) = TextCell{code, static_cast<std::uint8_t>(textColour_ & 0x0F)};
    video_.Touch();
    return;
  }
  // The glyph in the text colour; the rest of the cell is painted in colour 0.
  const Glyph& glyph = Font8x8()[code];
  const auto colour = static_cast<std::uint8_t>(textColour_);
  const int left = (column_ - 1) * kCellSize;
  const int top = (row_ - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      const bool lit = (glyph[y] & (0x80 >> x)) != 0;
      video_.Pixel(left + x, top + y) = lit ? colour : 0;
    }
  }
  video_.Touch();
}

void Screen::LineFeed() {
  column_ = 1;
  if (row_ == windowBottom_) {
    ScrollWindow();
  } else if (row_ == kTextRows && windowBottom_ < kTextRows) {
    // Row 25 below the window: the line feed lands on the window's bottom row, which scrolls.
    row_ = windowBottom_;
    ScrollWindow();
  } else {
    ++row_;
  }
}

void Screen::ScrollWindow() {
  if (video_.mode == ScreenMode::Graphics) {
    const int rowBytes = kCellSize * kScreenWidth;
    std::uint8_t* const top = video_.pixels.data() + (windowTop_ - 1) * rowBytes;
    const int movedRows = windowBottom_ - windowTop_;
    std::memmove(top, top + rowBytes, static_cast<std::size_t>(movedRows) * rowBytes);
    std::fill_n(top + movedRows * rowBytes, rowBytes, std::uint8_t{0});
  } else {
    auto rowStart = [this](int row) { return video_.cells.begin() + (row - 1) * kMaxTextColumns; };
    std::copy(rowStart(windowTop_ + 1), rowStart(windowBottom_ + 1), rowStart(windowTop_));
    FillTextRow(video_, windowBottom_, kBlankCell);
  }
  video_.Touch();
}

}  // namespace picswap
