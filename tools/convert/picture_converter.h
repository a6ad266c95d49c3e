// SPDX-License-Identifier: MIT
// Turning any picture into the puzzle's screen and palette: scale, quantise, fix samples, frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

struct ConvertOptions {
  Dither dither = Dither::None;
};

struct ConvertedPicture {
  std::array<Rgb6, 256> palette{};    // 6-bit levels; entry 0 black
  std::vector<std::uint8_t> screen;   // 320 x 200 colour indices, row by row
  int boardColours = 0;               // palette entries the board uses
  SampleFixReport samples;
};

// source must hold at least one pixel.
[[nodiscard]] ConvertedPicture ConvertPicture(const RgbImage& source, const ConvertOptions& options);

}  // namespace picswap::convert
