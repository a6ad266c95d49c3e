// SPDX-License-Identifier: MIT
// The colour ramps of the puzzle picture.
#include "puzzle_palette.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace picswap::picgen {
namespace {

// Water reflections are first pulled two fifths toward this tint by WaterColour, before any
// darkening for depth.
constexpr Rgb kWaterTint = {6, 18, 28};
constexpr Rgb kDeepWater = {2, 10, 18};

// Each sky row gets its own ramp of kSkyGlow colours, from the row's base colour toward the glow.
// The header's index formula sky + row * kSkyGlow + glow holds only if consecutive AddRamp calls
// hand out consecutive index blocks.
void AddSky(PaletteBuilder& builder, PuzzlePalette& p) {
  const std::vector<Rgb> zenithToHorizon = {{10, 18, 42}, {20, 32, 54}, {36, 46, 58}, {54, 52, 46}};
  const Rgb glow = {63, 52, 30};
  for (int row = 0; row < PuzzlePalette::kSkyRows; ++row) {
    // The sky's base colour of this row, from the stops above.
    const int position = row * 3;
    // Without the min, row 6 (position 18) would get segment 3 and read zenithToHorizon[4], past
    // the end. With it, row 6 gets segment 2 with offset 6, which is exactly the last stop.
    const int segment = std::min(position / (PuzzlePalette::kSkyRows - 1), 2);
    const Rgb base = Mix(zenithToHorizon[segment], zenithToHorizon[segment + 1],
                         position - segment * (PuzzlePalette::kSkyRows - 1), PuzzlePalette::kSkyRows - 1);
    // The warmest step of each row is three quarters of the way to glow, never the full glow
    // colour.
    const int first = builder.AddRamp({base, Mix(base, glow, 3, 4)}, PuzzlePalette::kSkyGlow);
    // Only the first row's start is kept; the other rows are reached by offset from it.
    if (row == 0) p.sky = first;
  }
}

// Water shows darkened, blue-green versions of what it mirrors, deeper and darker toward the
// viewer: it gets such versions of a choice of scene colours, and every colour's reflection is
// the nearest of them at each depth.
Rgb WaterColour(Rgb mirrored, int depth) {
  // The darkening runs over kWaterDepths + 1 = 4 steps, so depth 0 is the tint alone and depth 2
  // is only halfway to kDeepWater.
  return Mix(Mix(mirrored, kWaterTint, 2, 5), kDeepWater, depth, PuzzlePalette::kWaterDepths + 1);
}

// Reads colours by index from forest, rock, snow and sky, and matches every palette index against
// the water colours, so it has to run after all other colours are added.
void AddWater(PaletteBuilder& builder, PuzzlePalette& p) {
  std::vector<int> mirrored;
  for (const int level : {0, 2, 4, 7, 10}) mirrored.push_back(p.forest + level);
  // These rocks are haze step 2, the hazier rows, since rock + haze * kRockShades + shade with
  // haze 2 is rock + kRockShades * 2.
  for (const int shade : {0, 3, 5, 7}) mirrored.push_back(p.rock + PuzzlePalette::kRockShades * 2 + shade);
  mirrored.push_back(p.snow + 2);
  // Sky row 6 is the horizon row, in glow steps 1 and 6.
  mirrored.push_back(p.sky + 6 * PuzzlePalette::kSkyGlow + 1);
  mirrored.push_back(p.sky + 6 * PuzzlePalette::kSkyGlow + 6);
  // The list is 5 forest, 4 rock, 1 snow and 2 sky colours. This must equal kWaterSources, or the
  // layout water + depth * kWaterSources + source would be misaligned.
  if (static_cast<int>(mirrored.size()) != PuzzlePalette::kWaterSources) throw std::logic_error("water");
  // -1 marks "not set yet", so the index of the very first water colour is recorded.
  p.water = -1;
  for (int depth = 0; depth < PuzzlePalette::kWaterDepths; ++depth) {
    for (const int source : mirrored) {
      // Depth is the outer loop and source the inner one, which gives the layout water + depth *
      // 12 + source.
      const int index = builder.Add(WaterColour(builder.At(source), depth));
      if (p.water < 0) p.water = index;
    }
  }
  for (int depth = 0; depth < PuzzlePalette::kWaterDepths; ++depth) {
    const int first = p.water + depth * PuzzlePalette::kWaterSources;
    for (int colour = 0; colour < 256; ++colour) {
      const Rgb target = WaterColour(builder.At(colour), depth);
      int best = first;
      for (int w = first; w < first + PuzzlePalette::kWaterSources; ++w) {
        // The comparison is strict, so on a tie the lower index in the depth block wins.
        if (ColourDistance2(builder.At(w), target) < ColourDistance2(builder.At(best), target)) best = w;
      }
      p.reflection[depth][colour] = best;
    }
  }
}

// Each haze step is a ramp of kRockShades colours built from three stops blended step / 4 toward
// haze. Step 2 therefore reaches half haze at most.
void AddRock(PaletteBuilder& builder, PuzzlePalette& p) {
  const Rgb haze = {40, 44, 58};
  for (int step = 0; step < PuzzlePalette::kRockHazes; ++step) {
    const std::vector<Rgb> shades = {Mix({50, 45, 54}, haze, step, 4), Mix({30, 27, 44}, haze, step, 4),
                                     Mix({13, 13, 30}, haze, step, 4)};
    const int first = builder.AddRamp(shades, PuzzlePalette::kRockShades);
    if (step == 0) p.rock = first;
  }
}

}  // namespace

PuzzlePalette BuildPuzzlePalette(PaletteBuilder& builder) {
  PuzzlePalette p;
  // Reserved before any colour is added, so it is taken care of before the ramps start claiming
  // indices.
  builder.Reserve(kPromptColourIndex, {49, 59, 56});
  AddSky(builder, p);
  // The four entries match DrawSun, which picks 0 to 3 by distance from the centre.
  p.sun = builder.AddRamp({{63, 63, 56}, {63, 58, 36}, {63, 48, 22}}, 4);
  p.cloud = builder.AddRamp({{63, 63, 62}, {54, 54, 60}, {38, 38, 52}}, PuzzlePalette::kCloudLevels);
  // The two unnamed ramps that follow must come directly after balloon. DrawBalloon reaches them
  // as balloon + stripe * 3 + shade with stripe 1 and 2.
  p.balloon = builder.AddRamp({{63, 22, 16}, {46, 10, 10}, {28, 4, 8}}, 3);
  builder.AddRamp({{63, 60, 20}, {54, 44, 6}, {36, 26, 4}}, 3);
  builder.AddRamp({{26, 42, 63}, {12, 24, 50}, {6, 12, 32}}, 3);
  p.basket = builder.AddRamp({{42, 28, 12}, {24, 14, 6}}, 2);
  AddRock(builder, p);
  p.snow = builder.AddRamp({{63, 63, 63}, {40, 46, 60}}, PuzzlePalette::kSnowLevels);
  p.forest = builder.AddRamp({{34, 46, 26}, {18, 34, 22}, {6, 18, 16}}, PuzzlePalette::kForestLevels);
  p.glitter = builder.AddRamp({{63, 62, 50}, {60, 52, 32}}, 2);
  p.grass = builder.AddRamp({{46, 56, 16}, {26, 44, 10}, {10, 24, 6}}, PuzzlePalette::kGrassLevels);
  p.path = builder.AddRamp({{58, 50, 34}, {40, 32, 20}}, 4);
  p.wall = builder.AddRamp({{63, 60, 50}, {36, 32, 30}}, 4);
  p.roof = builder.AddRamp({{58, 24, 12}, {28, 8, 6}}, 5);
  p.glass = builder.AddRamp({{63, 58, 26}, {40, 28, 8}, {16, 16, 24}}, 3);
  p.door = builder.AddRamp({{38, 22, 10}, {22, 12, 6}}, 2);
  p.pine = builder.AddRamp({{24, 42, 22}, {4, 14, 10}}, PuzzlePalette::kPineLevels);
  p.foliage = builder.AddRamp({{52, 60, 22}, {30, 46, 12}, {8, 20, 6}}, PuzzlePalette::kFoliageLevels);
  p.trunk = builder.AddRamp({{36, 24, 12}, {14, 8, 4}}, 4);
  // One ramp entry plus the two single Adds below make up the three hull colours.
  p.hull = builder.AddRamp({{48, 14, 10}}, 1);
  builder.Add({28, 6, 6});
  builder.Add({60, 54, 40});
  p.sail = builder.AddRamp({{63, 63, 58}, {40, 40, 46}}, 3);
  // The four unnamed two-colour ramps after this one are the other flower kinds, reached by offset
  // from flowers.
  p.flowers = builder.AddRamp({{63, 18, 18}, {42, 6, 10}}, 2);
  builder.AddRamp({{63, 58, 12}, {50, 38, 4}}, 2);
  builder.AddRamp({{63, 63, 63}, {48, 48, 56}}, 2);
  builder.AddRamp({{46, 22, 58}, {28, 10, 40}}, 2);
  builder.AddRamp({{26, 42, 63}, {12, 22, 48}}, 2);
  p.stone = builder.AddRamp({{52, 50, 48}, {18, 18, 22}}, 6);
  p.wood = builder.AddRamp({{56, 38, 18}, {38, 22, 10}, {22, 12, 4}, {10, 5, 2}}, PuzzlePalette::kWoodLevels);
  p.gold = builder.AddRamp({{63, 60, 38}, {58, 44, 14}, {30, 20, 4}}, PuzzlePalette::kGoldLevels);
  p.engraving = builder.Add({16, 9, 2});
  // Called last so that every other colour already exists when reflections are matched.
  AddWater(builder, p);
  if (std::getenv("PICGEN_VERBOSE") != nullptr) std::fprintf(stderr, "puzzle colours: %zu\n", builder.Used().size());
  return p;
}

}  // namespace picswap::picgen
