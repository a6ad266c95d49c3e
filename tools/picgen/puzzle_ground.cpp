// SPDX-License-Identifier: MIT
// The puzzle picture's near ground: meadow, the path to the cottage, flowers and stones.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fixed_math.h"
#include "puzzle_parts.h"
#include "raster.h"

namespace picswap::picgen {
namespace {

// The path's centre and half width at row y, from the cottage door down to the bottom edge.
constexpr int kPathTop = 134;
int PathCentre(int y) { return 256 - (y - kPathTop) * 92 / (kBoardBottom - kPathTop) + Sine1024(y * 14) * 6 / 1024; }
int PathHalfWidth(int y) { return 1 + (y - kPathTop) / 4; }
bool OnPath(int x, int y) { return y >= kPathTop && std::abs(x - PathCentre(y)) <= PathHalfWidth(y); }

void DrawMeadow(IndexedImage& image, const PuzzlePalette& colours, const std::vector<int>& tops) {
  constexpr int levels = PuzzlePalette::kGrassLevels;
  for (int x = kBoardLeft; x <= kBoardRight; ++x) {
    for (int y = tops[x]; y <= kBoardBottom; ++y) {
      // Sunlit far meadow, richer and darker toward the viewer, with rolling light and shade.
      const int roll = Sine1024(x * 6 + y * 9) * 20 / 1024;
      const int texture = static_cast<int>(PixelHash(x, y, 0x9Au) % 20) - 10;
      const int level16 = (y - kLakeLevel) * (levels - 1) * 16 / (kBoardBottom - kLakeLevel + 20) + roll + texture;
      image.Set(x, y, colours.grass + Clamp(DitherLevel(level16, x, y), 0, levels - 1));
    }
    // A lighter rim of grass where the meadow meets the water.
    image.Set(x, tops[x], colours.grass + 1);
  }
}

void DrawGrassBlades(IndexedImage& image, const PuzzlePalette& colours, const std::vector<int>& tops) {
  Prng random(0xB1ADu);
  for (int i = 0; i < 900; ++i) {
    const int x = random.Range(kBoardLeft, kBoardRight);
    const int y = random.Range(140, kBoardBottom);
    if (y - 3 < tops[x] || OnPath(x, y)) continue;
    const int shade = random.Below(2) == 0 ? 0 : PuzzlePalette::kGrassLevels - 1 - random.Below(2);
    const int lean = random.Range(-1, 1);
    for (int k = 0; k < 3; ++k) image.Set(x + (k == 2 ? lean : 0), y - k, colours.grass + shade);
  }
}

void DrawPath(IndexedImage& image, const PuzzlePalette& colours) {
  for (int y = kPathTop; y <= kBoardBottom; ++y) {
    const int centre = PathCentre(y);
    for (int x = centre - PathHalfWidth(y); x <= centre + PathHalfWidth(y); ++x) {
      const int edge = std::abs(x - centre) * 2 >= PathHalfWidth(y) * 2 - 1 ? 16 : 0;
      const int texture = static_cast<int>(PixelHash(x, y, 0x5Au) % 28);
      image.Set(x, y, colours.path + Clamp(DitherLevel(edge + texture, x, y), 0, 3));
    }
  }
}

void DrawStone(IndexedImage& image, const PuzzlePalette& colours, int cx, int cy, int rx, int ry) {
  ForEachInEllipse(cx, cy, rx, ry, [&](int x, int y) {
    if (y > cy + ry / 2) return;  // half sunk in the grass
    const int lit16 = ((cx - x) * 16 / rx + (y - cy) * 24 / ry) + 36 + static_cast<int>(PixelHash(x, y, 3) % 12);
    image.Set(x, y, colours.stone + Clamp(DitherLevel(lit16, x, y), 0, 5));
  });
}

// Flowers thicken toward the viewer; each is a dot, a plus or a little cluster.
void DrawFlowers(IndexedImage& image, const PuzzlePalette& colours, const std::vector<int>& tops) {
  Prng random(0xF10Eu);
  for (int i = 0; i < 420; ++i) {
    const int x = random.Range(kBoardLeft + 1, kBoardRight - 1);
    const int y = kBoardBottom - random.Below(46) * random.Range(30, 100) / 100;
    if (y - 1 <= tops[x] || OnPath(x, y) || OnPath(x + 1, y) || OnPath(x - 1, y)) continue;
    const int kind = random.Below(5);
    const int bright = colours.flowers + kind * 2;
    image.Set(x, y, bright);
    if (y > 160 && random.Below(2) == 0) {
      image.Set(x - 1, y, bright + 1);
      image.Set(x + 1, y, bright + 1);
      image.Set(x, y - 1, bright);
      image.Set(x, y + 1, colours.grass + PuzzlePalette::kGrassLevels - 1);
    }
  }
}

}  // namespace

void DrawGround(IndexedImage& image, const PuzzlePalette& colours) {
  const std::vector<int> tops = GroundTops();
  DrawMeadow(image, colours, tops);
  DrawPath(image, colours);
  DrawGrassBlades(image, colours, tops);
  DrawFlowers(image, colours, tops);
  DrawStone(image, colours, 196, 172, 11, 8);
  DrawStone(image, colours, 212, 176, 5, 4);
  DrawStone(image, colours, 128, 166, 6, 4);
  DrawStone(image, colours, 96, 178, 8, 6);
}

}  // namespace picswap::picgen
