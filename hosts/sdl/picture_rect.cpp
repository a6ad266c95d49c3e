// SPDX-License-Identifier: MIT
// The picture's place in the window and the mapping between window points and mouse units.
#include "hosts/sdl/picture_rect.h"

#include <algorithm>
#include <cstdint>

namespace picswap {

namespace {

// The index of the cell of `cells` equal parts of `length` that holds `offset`, clamped.
int CellAt(std::int64_t offset, std::int64_t length, int cells) {
  if (offset <= 0 || length <= 0) {
    return 0;
  }
  return static_cast<int>(std::min<std::int64_t>(offset * cells / length, cells - 1));
}

// The first whole point of cell `index`: ceil(index * length / cells).
int FirstPointOf(int index, std::int64_t length, int cells) {
  const std::int64_t point = (index * length + cells - 1) / cells;
  return static_cast<int>(
      std::clamp<std::int64_t>(point, 0, std::max<std::int64_t>(length - 1, 0)));
}

}  // namespace

PictureRect FitPicture(int windowWidth, int windowHeight) {
  return FitPicture(windowWidth, windowHeight, PictureShape{kAspectWidth, kAspectHeight});
}

PictureRect FitPicture(int windowWidth, int windowHeight, PictureShape shape) {
  if (windowWidth <= 0 || windowHeight <= 0 || shape.width <= 0 || shape.height <= 0) {
    return PictureRect{};
  }
  const std::int64_t w = windowWidth;
  const std::int64_t h = windowHeight;
  PictureRect rect;
  if (w * shape.height > h * shape.width) {
    // Wider than the shape: full height, bars left and right.
    rect.height = windowHeight;
    rect.width = static_cast<int>(
        std::max<std::int64_t>((h * shape.width * 2 + shape.height) / (shape.height * 2), 1));
  } else {
    // Taller than (or exactly) the shape: full width, bars above and below.
    rect.width = windowWidth;
    rect.height = static_cast<int>(
        std::max<std::int64_t>((w * shape.height * 2 + shape.width) / (shape.width * 2), 1));
  }
  rect.x = (windowWidth - rect.width) / 2;
  rect.y = (windowHeight - rect.height) / 2;
  return rect;
}

bool Contains(const PictureRect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

MouseUnits MouseFromWindow(const PictureRect& rect, int windowX, int windowY) {
  return MouseUnits{CellAt(windowX - rect.x, rect.width, kMouseUnitsWide),
                    CellAt(windowY - rect.y, rect.height, kMouseUnitsHigh)};
}

WindowPoint WindowFromMouse(const PictureRect& rect, MouseUnits units) {
  const int x = std::clamp(units.x, 0, kMouseUnitsWide - 1);
  const int y = std::clamp(units.y, 0, kMouseUnitsHigh - 1);
  return WindowPoint{rect.x + FirstPointOf(x, rect.width, kMouseUnitsWide),
                     rect.y + FirstPointOf(y, rect.height, kMouseUnitsHigh)};
}

}  // namespace picswap
