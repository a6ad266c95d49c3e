// SPDX-License-Identifier: MIT
// Shape filling for the picture generator, in integer arithmetic only.
#include "raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace picswap::picgen {

// Both ends are inclusive; nothing is painted when left > right or top > bottom.
void ForEachInRect(int left, int top, int right, int bottom, const Painter& paint) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) paint(x, y);
  }
}

// Radii of zero or less paint nothing, not even the centre. Radius 1 paints the centre and its
// four neighbours, while the diagonals fail, since 1 + 1 > 1.
void ForEachInEllipse(int cx, int cy, int rx, int ry, const Painter& paint) {
  if (rx <= 0 || ry <= 0) return;
  // (dx / rx)^2 + (dy / ry)^2 <= 1, multiplied out to stay in integers.
  const int64_t limit = int64_t{rx} * rx * ry * ry;
  for (int dy = -ry; dy <= ry; ++dy) {
    for (int dx = -rx; dx <= rx; ++dx) {
      if (int64_t{dx} * dx * ry * ry + int64_t{dy} * dy * rx * rx <= limit) paint(cx + dx, cy + dy);
    }
  }
}

void ForEachInPolygon(const std::vector<Point>& corners, const Painter& paint) {
  // Fewer than three corners enclose no area.
  if (corners.size() < 3) return;
  int top = corners.front().y;
  int bottom = top;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<int> crossings;
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    // Sample each row at its centre, y + 1/2, in units of a half pixel.
    const int64_t row2 = 2 * int64_t{y} + 1;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i];
      const Point b = corners[(i + 1) % corners.size()];
      // Horizontal edges are skipped; the edges meeting them supply the crossings.
      if (a.y == b.y) continue;
      const int64_t low = 2 * int64_t{std::min(a.y, b.y)};
      const int64_t high = 2 * int64_t{std::max(a.y, b.y)};
      // The span is half-open, taking an edge's lower end but not its upper one. A corner shared
      // by two edges is then counted once, or twice where it is a peak, and the pairs stay even.
      if (row2 < low || row2 >= high) continue;
      // The crossing in half pixels, then the first pixel whose centre is at or right of it.
      const int64_t x2 = 2 * int64_t{a.x} + (row2 - 2 * a.y) * (b.x - a.x) / (b.y - a.y);
      // Equals floor(x2 / 2) while x2 ≥ -4096. For example, x2 = 7 gives pixel 3, whose centre is
      // 7, and x2 = -3 gives -2, whose centre is -3.
      crossings.push_back(static_cast<int>((x2 + 4096) / 2 - 2048));
    }
    std::sort(crossings.begin(), crossings.end());
    // Fills each pair from the start pixel up to, but not including, the end pixel: the even-odd
    // rule.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int x = crossings[i]; x < crossings[i + 1]; ++x) paint(x, y);
    }
  }
}

// Bresenham's line in all directions. error combines the x and y deviations, and one step may move
// in x, in y or in both.
void ForEachOnLine(Point from, Point to, const Painter& paint) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    paint(from.x, from.y);
    if (from.x == to.x && from.y == to.y) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      from.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      from.y += sy;
    }
  }
}

Painter Flat(IndexedImage& image, int colour) {
  // The painter keeps a reference to image, so the image must outlive it.
  return [&image, colour](int x, int y) { image.Set(x, y, colour); };
}

void FillRect(IndexedImage& image, int left, int top, int right, int bottom, int colour) {
  ForEachInRect(left, top, right, bottom, Flat(image, colour));
}

void FillEllipse(IndexedImage& image, int cx, int cy, int rx, int ry, int colour) {
  ForEachInEllipse(cx, cy, rx, ry, Flat(image, colour));
}

void FillPolygon(IndexedImage& image, const std::vector<Point>& corners, int colour) {
  ForEachInPolygon(corners, Flat(image, colour));
}

void DrawLine(IndexedImage& image, Point from, Point to, int colour) {
  ForEachOnLine(from, to, Flat(image, colour));
}

}  // namespace picswap::picgen
