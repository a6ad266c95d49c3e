// SPDX-License-Identifier: MIT
// The puzzle picture's sky: glowing gradient, sun, clouds, a hot-air balloon and birds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fixed_math.h"
#include "puzzle_parts.h"
#include "raster.h"

namespace picswap::picgen {
namespace {

// The distance at which the sun's glow has fallen to zero.
constexpr int kGlowReach = 190;

// Fills every pixel from the board top down to the lake level. The sky row comes from height and
// the glow step from distance to the sun, both dithered from sixteenths of a step.
void DrawGradient(IndexedImage& image, const PuzzlePalette& colours) {
  constexpr int rows = PuzzlePalette::kSkyRows;
  constexpr int glows = PuzzlePalette::kSkyGlow;
  for (int y = kBoardTop; y <= kLakeLevel; ++y) {
    for (int x = kBoardLeft; x <= kBoardRight; ++x) {
      // Runs from 0 at kBoardTop to (rows - 1) * 16 = 96 at kLakeLevel.
      const int row16 = (y - kBoardTop) * (rows - 1) * 16 / (kLakeLevel - kBoardTop);
      // The glow is squeezed vertically, so it spreads along the horizon as at sunset.
      const int distance = Isqrt(int64_t{x - kSunX} * (x - kSunX) + int64_t{3} * (y - kSunY) * (y - kSunY));
      // Falls off linearly. At the sun's centre it is 190 * 7 * 16 / 190 = 112, the top step; 95
      // pixels to the side it is 56, halfway.
      const int glow16 = std::max(0, kGlowReach - distance) * (glows - 1) * 16 / kGlowReach;
      const int row = Clamp(DitherLevel(row16, x, y), 0, rows - 1);
      // The shifted coordinates give the glow a different dither position than the row at the same
      // pixel.
      const int glow = Clamp(DitherLevel(glow16, x + 2, y + 1), 0, glows - 1);
      image.Set(x, y, colours.sky + row * glows + glow);
    }
  }
}

// Drawn over the gradient. With radius 9, distance * 4 / 10 gives step 0 for distances 0 to 2, 1
// for 3 and 4, 2 for 5 to 7, and 3 for 8 and 9.
void DrawSun(IndexedImage& image, const PuzzlePalette& colours) {
  constexpr int radius = 9;
  ForEachInEllipse(kSunX, kSunY, radius, radius, [&](int x, int y) {
    const int distance = Isqrt((x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY));
    image.Set(x, y, colours.sun + Clamp(distance * 4 / (radius + 1), 0, 3));
  });
}

// Position, size and seed of one cloud. The seed drives both the puff sizes and the pixel texture.
struct Cloud {
  int x;
  int y;  // the flat base row
  int width;
  uint32_t seed;
};

// A cumulus: puffs along its width, tallest in the middle, cut flat at the base; lit from above
// and from the sun's side.
void DrawCloud(IndexedImage& image, const PuzzlePalette& colours, const Cloud& cloud) {
  Prng random(cloud.seed);
  // At least 3 puffs, so puffs - 1 is never zero. For width 56 there are 8 puffs, 8 pixels apart
  // from x - 28 to x + 28.
  const int puffs = std::max(3, cloud.width / 7);
  for (int i = 0; i < puffs; ++i) {
    const int px = cloud.x - cloud.width / 2 + i * cloud.width / (puffs - 1);
    // 0 for the end puffs, up to width / 2 in the middle, so the middle puffs get the largest
    // radius.
    const int middle = cloud.width / 2 - std::abs(px - cloud.x);
    const int radius = 4 + middle * 2 / 5 + random.Range(0, 3);
    // Raises each puff's centre so that most of it lies above the base row.
    const int py = cloud.y - radius / 2 - random.Range(0, 2);
    ForEachInEllipse(px, py, radius, radius, [&](int x, int y) {
      // Clips to the flat base and to the board. Below the base nothing is painted, which gives
      // the cut-off bottom.
      if (y > cloud.y || x < kBoardLeft || x > kBoardRight || y < kBoardTop) return;
      // Runs from about 0 at the puff's top to 15 at its bottom, so lower pixels take higher
      // levels.
      const int fromTop = (y - (py - radius)) * 16 / (2 * radius + 1);
      // Positive left of the puff's centre, negative right of it, so the left sides take higher
      // levels.
      const int side = (px - x) * 3 / (radius + 1);  // the side away from the sun is darker
      const int texture = static_cast<int>(PixelHash(x, y, cloud.seed) % 12);
      const int level16 = fromTop * (PuzzlePalette::kCloudLevels - 1) * 5 / 8 + side * 16 + texture;
      image.Set(x, y, colours.cloud + Clamp(DitherLevel(level16, x, y), 0, PuzzlePalette::kCloudLevels - 1));
    });
  }
}

// A striped hot-air balloon with its basket hanging on four ropes.
void DrawBalloon(IndexedImage& image, const PuzzlePalette& colours, int cx, int cy) {
  constexpr int rx = 10;
  constexpr int ry = 12;
  auto envelope = [&](int x, int y) {
    // Cuts the 21-pixel width into six bands; % 3 repeats the three colour ramps twice.
    const int stripe = Clamp((x - (cx - rx)) * 6 / (2 * rx + 1), 0, 5) % 3;
    // Rises toward the left edge, and by one more below cy + 6, so the left and lower parts take
    // the higher shade indices.
    const int shade = Clamp((cx + 4 - x) * 3 / (2 * rx) + (y > cy + 6 ? 1 : 0), 0, 2);
    image.Set(x, y, colours.balloon + stripe * 3 + shade);
  };
  ForEachInEllipse(cx, cy, rx, ry, envelope);
  // The skirt tapers from the envelope's middle down to cy + 17, painted with the same stripes.
  ForEachInPolygon({{cx - 8, cy + 6}, {cx + 9, cy + 6}, {cx + 4, cy + 17}, {cx - 3, cy + 17}}, envelope);
  const int basketTop = cy + 22;
  // Four ropes run from the skirt's bottom edge to just above the basket's two sides.
  for (const int dx : {-3, -1, 2, 4}) {
    DrawLine(image, {cx + dx, cy + 17}, {cx + (dx < 0 ? -2 : 3), basketTop - 1}, colours.basket + 1);
  }
  FillRect(image, cx - 2, basketTop, cx + 3, basketTop + 3, colours.basket);
  // Repaints the basket's bottom row in the second basket colour.
  FillRect(image, cx - 2, basketTop + 3, cx + 3, basketTop + 3, colours.basket + 1);
}

// A V shape whose wing tips sit span / 2 rows above the body.
void DrawBird(IndexedImage& image, int colour, int x, int y, int span) {
  DrawLine(image, {x - span, y - span / 2}, {x, y}, colour);
  DrawLine(image, {x, y}, {x + span, y - span / 2}, colour);
}

}  // namespace

// Layers are painted back to front: each later shape overwrites the earlier pixels, and a later
// cloud covers an earlier one.
void DrawSky(IndexedImage& image, const PuzzlePalette& colours) {
  DrawGradient(image, colours);
  DrawSun(image, colours);
  for (const Cloud& cloud : {Cloud{58, 40, 56, 11u}, Cloud{150, 30, 40, 23u}, Cloud{194, 58, 24, 37u},
                             Cloud{276, 36, 40, 41u}, Cloud{118, 66, 24, 53u}, Cloud{262, 78, 22, 61u}}) {
    DrawCloud(image, colours, cloud);
  }
  DrawBalloon(image, colours, 100, 44);
  // The darkest pine level.
  const int bird = colours.pine + PuzzlePalette::kPineLevels - 1;
  DrawBird(image, bird, 172, 52, 3);
  DrawBird(image, bird, 181, 47, 2);
  DrawBird(image, bird, 187, 54, 2);
  DrawBird(image, bird, 36, 62, 2);
}

}  // namespace picswap::picgen
