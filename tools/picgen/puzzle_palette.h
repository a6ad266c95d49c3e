// SPDX-License-Identifier: MIT
// The colour ramps of the puzzle picture, one per material, and where they sit in its palette.
#pragma once

#include <array>

#include "palette_builder.h"

namespace picswap::picgen {

struct PuzzlePalette {
  // The sky is a two-way table: kSkyRows steps from zenith to horizon, each in kSkyGlow steps
  // of the sun's warm glow. Its index is sky + row * kSkyGlow + glow.
  static constexpr int kSkyRows = 7;
  static constexpr int kSkyGlow = 8;
  static constexpr int kCloudLevels = 10;
  // Rock is a table too: kRockShades from sunlit to shaded, in kRockHazes steps of haze.
  static constexpr int kRockShades = 8;
  static constexpr int kRockHazes = 3;
  static constexpr int kSnowLevels = 5;
  static constexpr int kForestLevels = 12;
  static constexpr int kGrassLevels = 16;
  static constexpr int kPineLevels = 8;
  static constexpr int kFoliageLevels = 8;
  static constexpr int kWoodLevels = 10;
  static constexpr int kGoldLevels = 6;
  // Water mirrors kWaterSources scene colours, each in kWaterDepths steps from far to near.
  static constexpr int kWaterSources = 12;
  static constexpr int kWaterDepths = 3;

  int sky = 0;
  int sun = 0;          // 4, centre to rim
  int cloud = 0;
  int balloon = 0;      // red, yellow, blue, 3 shades each, lit to dark
  int basket = 0;       // 2
  int rock = 0;         // rock + haze * kRockShades + shade
  int snow = 0;
  int forest = 0;
  int water = 0;        // water + depth * kWaterSources + source
  int glitter = 0;      // 2
  int grass = 0;
  int path = 0;         // 4
  int wall = 0;         // 4, lit to dark
  int roof = 0;         // 5
  int glass = 0;        // 3
  int door = 0;         // 2
  int pine = 0;
  int foliage = 0;
  int trunk = 0;        // 4
  int hull = 0;         // 3: red, dark red, pale trim
  int sail = 0;         // 3
  int flowers = 0;      // 5 kinds x 2 shades
  int stone = 0;        // 6
  int wood = 0;
  int gold = 0;
  int engraving = 0;
  // For each depth step and colour index, the water colour its reflection takes.
  std::array<std::array<int, 256>, kWaterDepths> reflection{};
};

// The colour register the game sets by itself at every puzzle start, for its prompts; the
// palette gives it the same colour and the picture leaves it unused.
constexpr int kPromptColourIndex = 250;

PuzzlePalette BuildPuzzlePalette(PaletteBuilder& builder);

}  // namespace picswap::picgen
