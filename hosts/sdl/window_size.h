// SPDX-License-Identifier: MIT
// The window's size at start: the default for a first run, and any size brought within the
// desktop, so that a window remembered from a larger screen never opens with its title bar out of
// reach.
#pragma once

#include <optional>

#include "hosts/sdl/picture_rect.h"

namespace picswap {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The largest of 1x to 3x the display (320 x 240 points a step in the 4:3 shape, 320 x 200 with
// square pixels) that fits in the usable desktop area; 1x when even that does not fit. Without a
// known desktop, the size that fits 1024 x 768.
[[nodiscard]] WindowSize DefaultWindowSize(PictureShape shape, std::optional<WindowSize> desktop);

// A size larger than the usable desktop area, less the room the window manager takes around a
// window, becomes the largest size of the same shape that fits in it; a desktop smaller than the
// 320 x 200 frame counts as that large. Without a known desktop the size stays as it is.
[[nodiscard]] WindowSize FitToDesktop(WindowSize size, std::optional<WindowSize> desktop);

}  // namespace picswap
