// SPDX-License-Identifier: MIT
// The puzzle picture's features: the cottage, pine and leaf trees, a fence and a sailing boat.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fixed_math.h"
#include "puzzle_parts.h"
#include "raster.h"

namespace picswap::picgen {
namespace {

// The window's surround, one pixel wider on every side, is filled in wall colour. The glass gets a
// two-step dithered gradient, and a wall+1 cross is drawn through the middle.
void DrawWindow(IndexedImage& image, const PuzzlePalette& colours, int left, int top, int size) {
  FillRect(image, left - 1, top - 1, left + size, top + size, colours.wall);
  ForEachInRect(left, top, left + size - 1, top + size - 1, [&](int x, int y) {
    // Lamplight inside, brighter toward the top left pane.
    const int level16 = ((x - left) + (y - top)) * 16 / size + static_cast<int>(PixelHash(x, y, 9) % 8);
    image.Set(x, y, colours.glass + Clamp(DitherLevel(level16, x, y), 0, 1));
  });
  FillRect(image, left + size / 2, top, left + size / 2, top + size - 1, colours.wall + 1);
  FillRect(image, left, top + size / 2, left + size - 1, top + size / 2, colours.wall + 1);
}

void DrawCottage(IndexedImage& image, const PuzzlePalette& colours) {
  constexpr int base = 136;
  constexpr int eaves = 119;
  // The gable end faces the sun and the lake; the long side faces the viewer in half shade.
  FillRect(image, 244, eaves, 261, base, colours.wall);
  FillPolygon(image, {{244, eaves}, {253, 104}, {262, eaves}}, colours.wall);
  // The long side uses the other wall shades: wall+1 for the body, wall+3 for its bottom two rows
  // and wall+2 for the corner column at x 262.
  FillRect(image, 262, eaves, 293, base, colours.wall + 1);
  FillRect(image, 262, base - 1, 293, base, colours.wall + 3);
  FillRect(image, 262, eaves, 262, base, colours.wall + 2);
  // Tiled roof: rows of tiles, each row's lower edge in shadow.
  ForEachInPolygon({{253, 103}, {284, 103}, {296, eaves + 1}, {263, eaves + 1}}, [&](int x, int y) {
    // Tiles are four rows tall. Row 0 takes roof, row 3 takes roof+3, and the middle rows take
    // roof+1, with a roof+2 joint every six pixels. The joints shift two pixels per tile row, so
    // they stagger.
    const int row = (y - 103) % 4;
    const int tile = ((x + (y - 103) / 4 * 2) % 6 == 0) ? 1 : 0;
    image.Set(x, y, colours.roof + (row == 3 ? 3 : row == 0 ? 0 : 1 + tile));
  });
  // One roof+4 line runs from the ridge down to the eave, and two roof+2 lines one pixel apart
  // trace the gable's left verge.
  DrawLine(image, {253, 102}, {264, eaves + 1}, colours.roof + 4);
  DrawLine(image, {252, 102}, {242, eaves + 1}, colours.roof + 2);
  DrawLine(image, {253, 102}, {243, eaves + 1}, colours.roof + 2);
  // Chimney with a wisp of smoke drifting away from the sun.
  FillRect(image, 276, 95, 280, 106, colours.roof + 2);
  // The chimney is drawn after the roof so that it stands on the tiles. Its cap is one pixel wider
  // on each side.
  FillRect(image, 275, 94, 281, 95, colours.stone + 3);
  int puff = 0;
  for (const Point p : {Point{277, 90}, Point{274, 84}, Point{269, 78}, Point{263, 73}}) {
    // The puffs grow in turn: puff 0 has radii 2 × 2, and puff 3 has radii 3 × 3.
    const int rx = 2 + puff / 2;
    const int ry = 2 + puff / 3;
    ForEachInEllipse(p.x, p.y, rx, ry, [&](int x, int y) {
      // Thinning and greying as it rises and drifts.
      const int level16 = 48 + (y - p.y) * 16 / ry + puff * 8;
      image.Set(x, y, colours.cloud + Clamp(DitherLevel(level16, x, y), 2, PuzzlePalette::kCloudLevels - 1));
    });
    ++puff;
  }
  DrawWindow(image, colours, 267, 124, 7);
  DrawWindow(image, colours, 282, 124, 7);
  DrawWindow(image, colours, 251, 110, 4);
  // The door spans x 247 to 254, with its right two columns in door+1. It gets a glass-coloured
  // knob and a stone+2 doorstep row below it.
  FillRect(image, 247, 126, 254, base, colours.door);
  FillRect(image, 253, 126, 254, base, colours.door + 1);
  image.Set(252, 131, colours.glass);
  FillRect(image, 245, base + 1, 256, base + 1, colours.stone + 2);
}

// A fir: stacked triangles, the sun side lighter, the far side in shade.
void DrawPine(IndexedImage& image, const PuzzlePalette& colours, int x, int base, int height) {
  // The trunk is drawn first. The lowest tier reaches base − 2 and covers all of it except its
  // bottom two rows.
  FillRect(image, x - 1, base - 4, x + 1, base, colours.trunk + 2);
  const int tiers = 4;
  for (int tier = 0; tier < tiers; ++tier) {
    // For height 34 and base 124, the first tier spans rows 90 to 104 with half width 8, and the
    // fourth spans 110 to 121 with half width 15. Each later, wider tier overlaps the tier above
    // it.
    const int top = base - height + tier * height / (tiers + 1);
    const int bottom = base - 3 - (tiers - 1 - tier) * height / (tiers + 2);
    const int half = 3 + (bottom - (base - height)) * 2 / 5;
    ForEachInPolygon({{x, top}, {x + half + 1, bottom + 1}, {x - half, bottom + 1}}, [&](int px, int py) {
      const int side = (px - x) * 40 / (half + 1);
      // side runs from about −40 at a tier's left edge to +40 at its right. level16 also falls by
      // up to 8 from the tier's top to its bottom and gains 0 to 23 of noise.
      const int level16 = 64 - side + static_cast<int>(PixelHash(px, py, 21) % 24) - (py - top) * 8 / (bottom - top + 1);
      image.Set(px, py, colours.pine + Clamp(DitherLevel(level16, px, py), 0, PuzzlePalette::kPineLevels - 1));
    });
  }
}

// A broadleaf tree: a cluster of round clumps on a trunk, each clump lit from the upper right.
void DrawLeafTree(IndexedImage& image, const PuzzlePalette& colours, int x, int base, int radius, uint32_t seed) {
  // The crown's centre is two radii above the base. The trunk runs up to that point, and the
  // clumps then cover its top.
  const int crownY = base - radius * 2;
  FillRect(image, x - 2, crownY, x + 1, base, colours.trunk + 1);
  FillRect(image, x + 1, crownY, x + 1, base, colours.trunk);
  FillRect(image, x - 3, base - 1, x + 2, base, colours.trunk + 3);
  Prng random(seed);
  // Radius 9 gives 10 clumps, and radii 12 and 14 give 11. Their angles are spread evenly over
  // 1024 steps, with 0 to 59 steps of jitter added to each.
  const int clumps = 7 + radius / 3;
  for (int i = 0; i < clumps; ++i) {
    const int angle = i * 1024 / clumps + random.Below(60);
    // Clump 0 sits on the crown's centre. The others ring it at three fifths of the radius, with
    // their vertical offset squashed to three quarters.
    const int reach = i == 0 ? 0 : radius * 3 / 5;
    const int cx = x + Sine1024(angle + 256) * reach / 1024;
    const int cy = crownY + Sine1024(angle) * reach * 3 / 4 / 1024;
    // A clump's radius is radius/2 plus 0 to radius/4, for example 4 to 6 for radius 9.
    const int r = radius / 2 + random.Range(0, radius / 4);
    ForEachInEllipse(cx, cy, r, r, [&](int px, int py) {
      // toLight grows to the right and upward, which lowers level16 there. level16 also rises by
      // 16 per radius below the crown's centre, and later clumps paint over earlier ones.
      const int toLight = (px - cx) * 20 / r - (py - cy) * 24 / r;
      const int level16 = 56 - toLight + (py - crownY) * 16 / radius + static_cast<int>(PixelHash(px, py, 31) % 20);
      image.Set(px, py, colours.foliage + Clamp(DitherLevel(level16, px, py), 0, PuzzlePalette::kFoliageLevels - 1));
    });
  }
}

// A grazing sheep: a woolly body lit from above, dark head and legs.
void DrawSheep(IndexedImage& image, const PuzzlePalette& colours, int x, int y, bool facingLeft) {
  const int dark = colours.stone + 5;
  const int headX = facingLeft ? x - 6 : x + 6;
  // The legs run from y + 2 to y + 4 and are drawn before the body, so the body ellipse paints
  // over their upper part.
  for (const int legX : {x - 3, x - 1, x + 2, x + 4}) FillRect(image, legX, y + 2, legX, y + 4, dark);
  ForEachInEllipse(x, y, 5, 3, [&](int px, int py) {
    // Body level16 climbs 14 per row, from 8–23 on the top row to 92–107 on the bottom row, before
    // it is clamped to the cloud levels.
    const int level16 = 8 + (py - y + 3) * 14 + static_cast<int>(PixelHash(px, py, 0x5Eu) % 16);
    image.Set(px, py, colours.cloud + Clamp(DitherLevel(level16, px, py), 0, PuzzlePalette::kCloudLevels - 1));
  });
  // The head is a 3 × 3 block on the facing side, with a muzzle pixel below its outer column and a
  // stone+3 pixel above its back column.
  FillRect(image, headX - 1, y, headX + 1, y + 2, dark);
  image.Set(headX + (facingLeft ? -1 : 1), y + 3, dark);
  image.Set(facingLeft ? headX + 1 : headX - 1, y - 1, colours.stone + 3);
}

// A duck on the water, with its ripple.
void DrawDuck(IndexedImage& image, const PuzzlePalette& colours, int x, int y) {
  // The body is drawn in the basket colour and the 2 × 2 head in forest+9, with a glass-coloured
  // pixel at the front. The ripple two rows below uses reflection set 0's entry for the snow
  // index.
  FillRect(image, x - 2, y, x + 2, y + 1, colours.basket);
  FillRect(image, x + 2, y - 2, x + 3, y - 1, colours.forest + 9);
  image.Set(x + 4, y - 1, colours.glass);
  DrawLine(image, {x - 4, y + 2}, {x + 4, y + 2}, colours.reflection[0][colours.snow]);
}

void DrawFence(IndexedImage& image, const PuzzlePalette& colours) {
  // Posts are placed every 9 pixels from x 226, which gives nine posts, the last at x 298. Each
  // post's base moves up one row per 6 pixels to the right, reaching row 146 at x 298.
  for (int x = 226; x <= 300; x += 9) {
    const int base = 158 - (x - 226) / 6;
    FillRect(image, x, base - 11, x + 1, base, colours.trunk + 1);
    image.Set(x, base - 11, colours.trunk);
  }
  // The rails sit 4 and 9 pixels above the ground at x 226 and drop 74 / 6 = 12 rows by x 300.
  // Each rail is a trunk line with a trunk+2 line under it.
  for (const int height : {4, 9}) {
    DrawLine(image, {226, 158 - height}, {300, 158 - 74 / 6 - height}, colours.trunk);
    DrawLine(image, {226, 159 - height}, {300, 159 - 74 / 6 - height}, colours.trunk + 2);
  }
}

void DrawBoat(IndexedImage& image, const PuzzlePalette& colours) {
  // The hull is a trapezoid that is 136–166 wide at its top row and 141–161 wide at the waterline.
  // The mast runs from row 112 to one row above the hull's top.
  constexpr int waterline = 140;
  FillPolygon(image, {{136, waterline - 4}, {166, waterline - 4}, {161, waterline}, {141, waterline}}, colours.hull);
  DrawLine(image, {136, waterline - 4}, {166, waterline - 4}, colours.hull + 2);
  DrawLine(image, {141, waterline}, {161, waterline}, colours.hull + 1);
  DrawLine(image, {150, 112}, {150, waterline - 5}, colours.trunk + 3);
  // The sail right of the mast is split into sail and sail+1 along the line where (x − 152) × 2
  // equals y − 113. The sail on the left uses sail+1 and sail+2 in the same way.
  ForEachInPolygon({{152, 113}, {152, waterline - 6}, {165, waterline - 6}}, [&](int x, int y) {
    image.Set(x, y, colours.sail + ((x - 152) * 2 > (y - 113) ? 1 : 0));
  });
  ForEachInPolygon({{149, 117}, {149, waterline - 6}, {140, waterline - 6}}, [&](int x, int y) {
    image.Set(x, y, colours.sail + ((149 - x) * 3 > (y - 117) ? 2 : 1));
  });
  // Its mirror image, broken by the ripples.
  for (int y = waterline + 1; y < waterline + 7; ++y) {
    // Six rows below the waterline, from x 140 to 162, every pixel is set except where x + y is a
    // multiple of 3. The skipped pixels leave diagonal streaks, and the set ones take reflection
    // set 1's colour for hull+1.
    for (int x = 140; x <= 162; ++x) {
      if ((x + y) % 3 != 0) image.Set(x, y, colours.reflection[1][colours.hull + 1]);
    }
  }
}

}  // namespace

// Call order is drawing order, so each later feature overwrites earlier ones wherever they meet.
void DrawFeatures(IndexedImage& image, const PuzzlePalette& colours) {
  DrawLeafTree(image, colours, 232, 131, 9, 0x7101u);
  DrawCottage(image, colours);
  DrawBoat(image, colours);
  DrawPine(image, colours, 30, 124, 34);
  DrawPine(image, colours, 44, 130, 44);
  DrawPine(image, colours, 24, 150, 40);
  DrawPine(image, colours, 62, 140, 36);
  DrawPine(image, colours, 40, 170, 48);
  DrawPine(image, colours, 78, 160, 30);
  DrawLeafTree(image, colours, 112, 168, 14, 0x7102u);
  DrawFence(image, colours);
  DrawSheep(image, colours, 150, 160, true);
  DrawSheep(image, colours, 166, 154, false);
  DrawSheep(image, colours, 262, 170, true);
  DrawDuck(image, colours, 128, 127);
  DrawDuck(image, colours, 137, 130);
  DrawDuck(image, colours, 196, 126);
  DrawLeafTree(image, colours, 292, 182, 12, 0x7103u);
}

}  // namespace picswap::picgen
