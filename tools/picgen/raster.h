// SPDX-License-Identifier: MIT
// Shape filling for the picture generator: every shape calls a painter for each pixel it covers,
// so one shape routine serves flat fills, gradients and shading alike.
#pragma once

#include <functional>
#include <vector>

#include "indexed_image.h"

namespace picswap::picgen {

struct Point {
  int x = 0;
  int y = 0;
};

// Called with each covered pixel.
using Painter = std::function<void(int x, int y)>;

// Corners included.
void ForEachInRect(int left, int top, int right, int bottom, const Painter& paint);
// Pixels whose centre lies inside the ellipse with centre (cx, cy) and radii rx, ry.
void ForEachInEllipse(int cx, int cy, int rx, int ry, const Painter& paint);
// Pixels whose centre lies inside the polygon (even-odd rule).
void ForEachInPolygon(const std::vector<Point>& corners, const Painter& paint);
// The pixels of a straight line, both ends included.
void ForEachOnLine(Point from, Point to, const Painter& paint);

// Flat-colour conveniences.
Painter Flat(IndexedImage& image, int colour);
void FillRect(IndexedImage& image, int left, int top, int right, int bottom, int colour);
void FillEllipse(IndexedImage& image, int cx, int cy, int rx, int ry, int colour);
void FillPolygon(IndexedImage& image, const std::vector<Point>& corners, int colour);
void DrawLine(IndexedImage& image, Point from, Point to, int colour);

}  // namespace picswap::picgen
