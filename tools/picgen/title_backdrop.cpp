// SPDX-License-Identifier: MIT
// The title picture's backdrop: starry dusk sky, striped setting sun, mountains, glowing floor grid.
#include "title_backdrop.h"

#include <vector>

#include "fixed_math.h"
#include "raster.h"
#include "terrain.h"

namespace picswap::picgen {
namespace {

constexpr int kSunX = 160;
constexpr int kSunRadius = 42;

// Fills rows above the horizon with the sky ramp, darkest at the top: level16 = y*39*16/131, so
// row 0 gives 0 and row 131 gives 624, the last of 40 levels in sixteenths, and Clamp keeps
// dithered levels inside the ramp.
void DrawSky(IndexedImage& image, const TitlePalette& colours) {
  const int levels = TitlePalette::kSkyLevels;
  for (int y = 0; y < kTitleHorizonY; ++y) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) {
      const int level16 = y * (levels - 1) * 16 / (kTitleHorizonY - 1);
      image.Set(x, y, colours.sky + Clamp(DitherLevel(level16, x, y), 0, levels - 1));
    }
  }
}

void DrawStars(IndexedImage& image, const TitlePalette& colours) {
  // A fixed seed places the same 150 stars on every run.
  Prng random(0x51A2u);
  for (int i = 0; i < 150; ++i) {
    const int x = random.Below(IndexedImage::kWidth);
    // Most stars high up; they fade out into the glow above the horizon.
    const int y = random.Below(96) * random.Range(40, 100) / 100;
    // One star in eight is bright (offset 2); the rest pick offset 0 or 1.
    const int brightness = random.Below(8) == 0 ? 2 : random.Below(2);
    image.Set(x, y, colours.stars + brightness);
    if (brightness == 2) {
      // Bright stars get a plus of the dimmest star colour around them.
      for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        image.Set(x + d.x, y + d.y, colours.stars);
      }
    }
  }
}

// The sun's lower part is cut by bands that widen toward the horizon.
bool SunBandGap(int y) {
  // Bands start 26 rows above the horizon (row 106); counting from there, gaps fall at offsets 0,
  // 7, 14–15 and 21–23, since each ninth row widens the gap by one.
  const int below = y - (kTitleHorizonY - 26);
  if (below < 0) return false;
  return below % 7 < 1 + below / 9;
}

void DrawSun(IndexedImage& image, const TitlePalette& colours) {
  const int top = kTitleHorizonY - kSunRadius;
  // Only the upper half is drawn; rows at or below the horizon are left to the floor.
  ForEachInEllipse(kSunX, kTitleHorizonY, kSunRadius, kSunRadius, [&](int x, int y) {
    if (y >= kTitleHorizonY || SunBandGap(y)) return;
    // The top row (90) gets level 0, and the row just above the horizon gets 41*240/42 = 234
    // sixteenths, near the last level.
    const int level16 = (y - top) * (TitlePalette::kSunLevels - 1) * 16 / kSunRadius;
    image.Set(x, y, colours.sun + Clamp(DitherLevel(level16, x, y), 0, TitlePalette::kSunLevels - 1));
  });
}

void DrawRange(IndexedImage& image, const std::vector<int>& tops, int colour, int rim) {
  for (int x = 0; x < IndexedImage::kWidth; ++x) {
    // Tops are never below the horizon, so a column whose top equals it draws nothing; the top row
    // takes the rim colour.
    for (int y = tops[x]; y < kTitleHorizonY; ++y) image.Set(x, y, y == tops[x] ? rim : colour);
  }
}

// The near range is drawn second, over the far one, and passes its fill as the rim so it has no
// edge line.
void DrawMountains(IndexedImage& image, const TitlePalette& colours) {
  const std::vector<Peak> far = {{30, 96, 10}, {96, 110, 12}, {236, 104, 10}, {296, 92, 11}};
  DrawRange(image, RangeSkyline(0, IndexedImage::kWidth, far, kTitleHorizonY, 5, 0x7E11u),
            colours.farMountain, colours.mountainRim);
  const std::vector<Peak> near = {{0, 110, 8}, {70, 118, 10}, {250, 116, 9}, {320, 106, 8}};
  DrawRange(image, RangeSkyline(0, IndexedImage::kWidth, near, kTitleHorizonY, 3, 0x7E22u),
            colours.nearMountain, colours.nearMountain);
}

// Floor rows of the grid's cross lines, closer together toward the horizon as in perspective.
constexpr int kGridRows[] = {135, 138, 142, 147, 154, 163, 175, 191};

void DrawFloor(IndexedImage& image, const TitlePalette& colours) {
  // Grid colour brightens with distance below the horizon, from level 0 at the horizon to the last
  // of 8 at the bottom row.
  const int depth = IndexedImage::kHeight - 1 - kTitleHorizonY;
  auto gridColour = [&](int y) {
    return colours.grid + Clamp((y - kTitleHorizonY) * TitlePalette::kGridLevels / depth, 0,
                                TitlePalette::kGridLevels - 1);
  };
  for (int y = kTitleHorizonY + 1; y < IndexedImage::kHeight; ++y) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) {
      const int level16 = (y - kTitleHorizonY) * (TitlePalette::kFloorLevels - 1) * 16 / depth;
      image.Set(x, y, colours.floor + Clamp(DitherLevel(level16, x, y), 0, TitlePalette::kFloorLevels - 1));
    }
  }
  for (const int y : kGridRows) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) image.Set(x, y, gridColour(y));
  }
  // Lines running to the vanishing point at the sun's centre, drawn from the horizon down.
  for (int i = -12; i <= 12; ++i) {
    // Bottom ends run from x = -368 to 688, off both sides, so the outer lines reach the image
    // edges.
    ForEachOnLine({kSunX, kTitleHorizonY}, {kSunX + i * 44, IndexedImage::kHeight - 1}, [&](int x, int y) {
      if (y > kTitleHorizonY) image.Set(x, y, gridColour(y));
    });
  }
  // The horizon line goes last, over the lines' starting points.
  for (int x = 0; x < IndexedImage::kWidth; ++x) image.Set(x, kTitleHorizonY, colours.horizon);
}

}  // namespace

void DrawTitleBackdrop(IndexedImage& image, const TitlePalette& colours) {
  // Each layer paints over the ones before, so this order decides what shows.
  DrawSky(image, colours);
  DrawStars(image, colours);
  DrawSun(image, colours);
  DrawMountains(image, colours);
  DrawFloor(image, colours);
}

}  // namespace picswap::picgen
