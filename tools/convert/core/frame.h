// SPDX-License-Identifier: MIT
// The frame around the board: a bevelled border in the picture's own tones on a dark screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rgb_image.h"

namespace picswap::convert {

enum class FrameTone { Background, Deep, Shadow, Mid, Light, Highlight };
inline constexpr int kFrameToneCount = 6;
using FrameTones = std::array<Rgb8, kFrameToneCount>;
// The colour index that shows each tone on the screen.
using FrameIndices = std::array<std::uint8_t, kFrameToneCount>;

// Shades of the picture's average colour, calmed towards grey, from near black to light.
[[nodiscard]] FrameTones MakeFrameTones(const RgbImage& picture);

// The screen (320 x 200 indices, row by row) outside the board rectangle: a raised outer bevel,
// a flat band and a sunken inner bevel round the board, the rest in the background tone. The
// board rectangle itself is left alone.
void DrawFrame(std::span<std::uint8_t> screen, const FrameIndices& indices);

}  // namespace picswap::convert
