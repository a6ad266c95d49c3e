// SPDX-License-Identifier: MIT
// The puzzle picture's land: snowy mountains, wooded hills and the lake that mirrors them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fixed_math.h"
#include "puzzle_parts.h"
#include "raster.h"
#include "terrain.h"

namespace picswap::picgen {
namespace {

constexpr int kWidth = IndexedImage::kWidth;

// Rows of fall over six columns: positive where the ground drops toward the sun's side.
int SlopeAt(const std::vector<int>& tops, int x) {
  const int right = std::min(x + 3, kWidth - 1);
  const int left = std::max(x - 3, 0);
  return tops[right] - tops[left];
}

// Fine streaks down a flank: a column pattern slanted along the slope, so gullies and ribs run
// down the mountainside instead of straight down.
int Streak(int x, int depth, int slope) {
  const int along = x + (slope > 0 ? -depth : depth) / 2;
  const int coarse = static_cast<int>(PixelHash(along / 5, 0, 0x57u) % 5) - 2;
  const int fine = static_cast<int>(PixelHash(along / 2, 1, 0x58u) % 3) - 1;
  return coarse * 2 + fine;
}

void DrawRange(IndexedImage& image, const PuzzlePalette& colours) {
  const std::vector<Peak> peaks = {{62, 50, 18}, {150, 28, 22}, {214, 74, 14}, {282, 58, 18}};
  const std::vector<int> tops = RangeSkyline(0, kWidth, peaks, kLakeLevel, 6, 0xA11Fu);
  const std::vector<int> snowLine = RoughLine(kWidth, 4, 0x5A0Bu);
  constexpr int shades = PuzzlePalette::kRockShades;
  for (int x = kBoardLeft; x <= kBoardRight; ++x) {
    const int slope = SlopeAt(tops, x);
    for (int y = tops[x]; y <= kLakeLevel; ++y) {
      const int depth = y - tops[x];
      const int streak = Streak(x, depth, slope);
      // Faces turned to the sun are light, the others in shade; streaks rib both.
      const int shade16 = 56 - Clamp(slope, -8, 8) * 5 + streak * 6 + depth / 2;
      const int snowReach = 62 + snowLine[x] + (streak > 1 ? 6 : 0);
      if (y < snowReach && depth < 34) {
        image.Set(x, y, colours.snow + Clamp(DitherLevel(shade16 / 2 - 8, x, y), 0, PuzzlePalette::kSnowLevels - 1));
        continue;
      }
      // Lower down the rock fades into the haze over the valley.
      const int haze = Clamp(DitherLevel((y - 66) * 16 * (PuzzlePalette::kRockHazes - 1) / 44, x + 1, y), 0,
                             PuzzlePalette::kRockHazes - 1);
      const int shade = Clamp(DitherLevel(shade16, x, y), 0, shades - 1);
      image.Set(x, y, colours.rock + haze * shades + shade);
    }
  }
}

void DrawHills(IndexedImage& image, const PuzzlePalette& colours) {
  const std::vector<Peak> hills = {{20, 84, 10}, {104, 100, 8}, {196, 96, 9}, {300, 88, 8}};
  std::vector<int> tops = RangeSkyline(0, kWidth, hills, kLakeLevel, 2, 0x4711u);
  // The wooded crest: small crowns of trees bumping the skyline.
  for (int x = 0; x < kWidth; ++x) {
    const int bump = (PixelHash(x / 4, 0, 0xB0u) % 3) + (x % 4 == 1 || x % 4 == 2 ? 1 : 0);
    tops[x] = std::min(kLakeLevel, tops[x] - static_cast<int>(bump));
  }
  for (int x = kBoardLeft; x <= kBoardRight; ++x) {
    for (int y = tops[x]; y <= kLakeLevel; ++y) {
      const int texture = static_cast<int>(PixelHash(x, y, 0xF0u) % 24) - 12;
      const int level16 = 16 + (y - tops[x]) * 10 + texture - SlopeAt(tops, x) * 6;
      image.Set(x, y, colours.forest + Clamp(DitherLevel(level16, x, y), 0, PuzzlePalette::kForestLevels - 1));
    }
  }
}

}  // namespace

std::vector<int> GroundTops() {
  std::vector<int> tops(kWidth);
  const std::vector<int> wobble = RoughLine(kWidth, 2, 0x60D1u);
  for (int x = 0; x < kWidth; ++x) {
    int top = 0;
    if (x < 46) {
      top = kLakeLevel + 3;
    } else if (x < 112) {
      top = kLakeLevel + 3 + (x - 46) * (150 - kLakeLevel - 3) / 66;
    } else if (x < 214) {
      top = 150;
    } else if (x < 246) {
      top = 150 - (x - 214) * 22 / 32;
    } else {
      top = 128 - (x - 246) / 8;
    }
    tops[x] = top + wobble[x];
  }
  return tops;
}

void DrawMountains(IndexedImage& image, const PuzzlePalette& colours) {
  DrawRange(image, colours);
  DrawHills(image, colours);
}

void DrawLake(IndexedImage& image, const PuzzlePalette& colours) {
  const std::vector<int> ground = GroundTops();
  for (int y = kLakeLevel + 1; y <= kBoardBottom; ++y) {
    const int distance = y - kLakeLevel;
    // Nearer water ripples more: the mirror image sways sideways row by row.
    const int sway = Sine1024(distance * 97) * (1 + distance / 10) / 1024;
    const int mirrorY = std::max(kBoardTop, kLakeLevel - distance);
    for (int x = kBoardLeft; x <= kBoardRight; ++x) {
      if (y >= ground[x]) continue;
      const int source = image.Get(Clamp(x + sway, kBoardLeft, kBoardRight), mirrorY);
      const int depth = Clamp(DitherLevel(distance * 16 * PuzzlePalette::kWaterDepths / 36, x, y), 0,
                              PuzzlePalette::kWaterDepths - 1);
      int colour = colours.reflection[depth][source];
      const uint32_t hash = PixelHash(x / 3, y, 0x77u);
      // Glitter: the sun's broken path on the water, widening toward the viewer.
      const int glitterReach = 4 + distance / 2;
      if (std::abs(x - kSunX) < glitterReach && hash % 3 == 0) colour = colours.glitter + (hash / 3) % 2;
      // Darker ripple lines across the whole lake.
      if (hash % 11 == 0 && distance > 2) colour = colours.reflection[depth][colours.forest + 9];
      image.Set(x, y, colour);
    }
  }
}

}  // namespace picswap::picgen
