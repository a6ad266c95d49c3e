// SPDX-License-Identifier: MIT
// Turning any picture into the puzzle's screen and palette: scale, quantise, fix samples, frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/board_geometry.h"
#include "palette_mapping.h"
#include "platform/video_state.h"
#include "rgb_image.h"
#include "sample_fixup.h"

namespace picswap::convert {

// Colour 250 is set by the game at every puzzle start for its prompts; the converter leaves it
// out of the picture and writes the game's levels for it into the palette.
inline constexpr int kPromptColour = 250;
inline constexpr Rgb6 kPromptLevels{49, 59, 56};
// Indices 1-255 but the prompt colour: 254, of which the frame takes its tones.
inline constexpr int kMaxBoardColours = 254 - 6;

// The board's size in pixels.
inline constexpr int kBoardWidth = kBoardRight - kBoardLeft + 1;
inline constexpr int kBoardHeight = kBoardBottom - kBoardTop + 1;

// The shape in which the player sees the screen's pixels: the 320 x 200 screen stretched to 4:3
// (each pixel 1.2 times as tall as wide, the game's default) or square pixels.
enum class PixelShape { Tall, Square };

struct ConvertOptions {
  Dither dither = Dither::None;
  PixelShape shape = PixelShape::Tall;
};

// How tall a pixel of that shape is shown, as a multiple of its width.
[[nodiscard]] double PixelHeight(PixelShape shape);

struct ConvertedPicture {
  std::array<Rgb6, 256> palette{};   // 6-bit levels; entry 0 black
  std::vector<std::uint8_t> screen;  // 320 x 200 colour indices, row by row
  int boardColours = 0;              // palette entries the board uses
  SampleFixReport samples;
};

// board: the picture already scaled to kBoardWidth x kBoardHeight (CoverScaler).
[[nodiscard]] ConvertedPicture ConvertBoard(const RgbImage& board, Dither dither);

}  // namespace picswap::convert
