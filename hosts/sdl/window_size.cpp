// SPDX-License-Identifier: MIT
// The window's size at start: the default, and any size brought within the desktop.
#include "hosts/sdl/window_size.h"

#include <algorithm>

#include "platform/video_state.h"

namespace picswap {

namespace {

constexpr int kLargestDefaultScale = 3;
constexpr WindowSize kAssumedDesktop{1024, 768};

// Room the window manager takes around the window (title bar, borders), which the usable area
// must hold as well; the window's real borders are only known once it is shown.
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 48;

}  // namespace

WindowSize DefaultWindowSize(PictureShape shape, std::optional<WindowSize> desktop) {
  const WindowSize usable = desktop.value_or(kAssumedDesktop);
  const int stepHeight = kScreenWidth * shape.height / shape.width;
  int scale = kLargestDefaultScale;
  while (scale > 1 && (kScreenWidth * scale > usable.width || stepHeight * scale > usable.height)) {
    --scale;
  }
  return {kScreenWidth * scale, stepHeight * scale};
}

WindowSize FitToDesktop(WindowSize size, std::optional<WindowSize> desktop) {
  if (!desktop || desktop->width <= 0 || desktop->height <= 0) {
    return size;
  }
  const int roomWidth = std::max(kScreenWidth, desktop->width - kDecorationWidth);
  const int roomHeight = std::max(kScreenHeight, desktop->height - kDecorationHeight);
  if (size.width <= roomWidth && size.height <= roomHeight) {
    return size;
  }
  const double shrink = std::min(static_cast<double>(roomWidth) / size.width,
                                 static_cast<double>(roomHeight) / size.height);
  return {static_cast<int>(size.width * shrink), static_cast<int>(size.height * shrink)};
}

}  // namespace picswap
