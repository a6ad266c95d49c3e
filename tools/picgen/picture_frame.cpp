// SPDX-License-Identifier: MIT
// The puzzle picture's frame: mitred oak bars with a gilt inner lip and a brass name plate. It
// stays on screen through the whole puzzle, around the board.
#include <algorithm>
#include <string_view>

#include "fixed_math.h"
#include "pixel_font.h"
#include "puzzle_parts.h"
#include "raster.h"
#include "terrain.h"

namespace picswap::picgen {
namespace {

constexpr std::string_view kPlateText = "RIREZ";

// How far a pixel lies outside the board on each axis (0 inside the board's span).
int OutsideBy(int v, int low, int high) { return v < low ? low - v : (v > high ? v - high : 0); }

// Oak grain: rings that run along the bar, waving slowly, with a fine fibre texture.
int GrainLevel16(int along, int across, const std::vector<int>& wave) {
  const int ring = Sine1024(across * 90 + wave[along % wave.size()] * 40 + along * 3);
  const int fibre = static_cast<int>(PixelHash(along / 3, across, 0x0Au) % 20);
  return 72 + ring * 36 / 1024 + fibre;
}

void DrawWood(IndexedImage& image, const PuzzlePalette& colours) {
  const std::vector<int> wave = RoughLine(IndexedImage::kWidth, 6, 0x0A4u);
  for (int y = 0; y < IndexedImage::kHeight; ++y) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) {
      const int outX = OutsideBy(x, kBoardLeft, kBoardRight);
      const int outY = OutsideBy(y, kBoardTop, kBoardBottom);
      if (outX == 0 && outY == 0) continue;
      // The bars meet in mitres: a corner pixel belongs to the bar it lies deeper in.
      const bool horizontalBar = outY >= outX;
      int level16 = horizontalBar ? GrainLevel16(x, y, wave) : GrainLevel16(y + 7, x, wave);
      // The outer edge is rounded: lit along the top and left, shaded along the bottom and right.
      const int edge = std::min({x, y, IndexedImage::kWidth - 1 - x, IndexedImage::kHeight - 1 - y});
      if (edge < 3) {
        const bool lit = (y == edge || x == edge) && !(IndexedImage::kWidth - 1 - x == edge || IndexedImage::kHeight - 1 - y == edge);
        level16 += lit ? -(3 - edge) * 28 : (3 - edge) * 28;
      }
      // The mitre line itself is a dark joint.
      if (outX == outY) level16 += 40;
      image.Set(x, y, colours.wood + Clamp(DitherLevel(level16, x, y), 0, PuzzlePalette::kWoodLevels - 1));
    }
  }
}

// A three-step gilt moulding next to the board, lit from the top left like the rest.
void DrawGiltLip(IndexedImage& image, const PuzzlePalette& colours) {
  for (int step = 1; step <= 4; ++step) {
    const int left = kBoardLeft - step;
    const int top = kBoardTop - step;
    const int right = kBoardRight + step;
    const int bottom = kBoardBottom + step;
    // The lip slopes down toward the board, so its top and left sides face away from the light.
    const int shaded = step == 4 ? 5 : 4 - step;
    const int lit = step == 4 ? 5 : step - 1;
    FillRect(image, left, top, right, top, colours.gold + shaded);
    FillRect(image, left, top, left, bottom, colours.gold + shaded);
    FillRect(image, left + 1, bottom, right, bottom, colours.gold + lit);
    FillRect(image, right, top + 1, right, bottom, colours.gold + lit);
  }
}

void DrawNamePlate(IndexedImage& image, const PuzzlePalette& colours) {
  const int width = TextWidth(kPlateText, 1) + 12;
  const int left = (IndexedImage::kWidth - width) / 2;
  constexpr int top = 186;
  constexpr int bottom = 196;
  ForEachInRect(left, top, left + width - 1, bottom, [&](int x, int y) {
    const int level16 = 16 + (y - top) * 8 + static_cast<int>(PixelHash(x, y, 0x61u) % 12);
    image.Set(x, y, colours.gold + Clamp(DitherLevel(level16, x, y), 0, 3));
  });
  FillRect(image, left, bottom, left + width - 1, bottom, colours.gold + 5);
  FillRect(image, left + width - 1, top, left + width - 1, bottom, colours.gold + 5);
  FillRect(image, left, top, left + width - 1, top, colours.gold);
  for (const int x : {left + 2, left + width - 3}) image.Set(x, (top + bottom) / 2, colours.gold + 5);
  ForEachTextPixel(kPlateText, left + 6, top + 2, 1, [&](int x, int y, int) {
    image.Set(x, y, colours.engraving);
    image.Set(x + 1, y + 1, colours.gold);  // the engraving's lit lower edge
  });
  ForEachTextPixel(kPlateText, left + 6, top + 2, 1, [&](int x, int y, int) { image.Set(x, y, colours.engraving); });
}

}  // namespace

void DrawFrame(IndexedImage& image, const PuzzlePalette& colours) {
  DrawWood(image, colours);
  DrawGiltLip(image, colours);
  DrawNamePlate(image, colours);
}

}  // namespace picswap::picgen
