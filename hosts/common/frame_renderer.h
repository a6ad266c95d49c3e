// SPDX-License-Identifier: MIT
// Turns the display into colours a host can show: the indexed frame through the colour registers
// with the mouse pointer on top, or the text screen drawn with the font.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mouse.h"
#include "platform/video_state.h"

namespace picswap {

// An image of 0xAARRGGBB pixels, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// What a player sees now: in mode 13 a 320 x 200 image in the current register colours with the
// pointer drawn over it while it is shown; in the text mode the character cells drawn with the
// 8 x 8 font in the 16 text colours (textColumns x 8 by 200 pixels).
[[nodiscard]] RgbImage RenderFrame(const VideoState& video, const MouseDriver& mouse);

}  // namespace picswap
