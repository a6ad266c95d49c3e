// SPDX-License-Identifier: MIT
// The colour ramps of the title picture and where they sit in its palette.
#pragma once

#include "palette_builder.h"

namespace picswap::picgen {

struct TitlePalette {
  static constexpr int kSkyLevels = 40;
  static constexpr int kSunLevels = 16;
  static constexpr int kStarLevels = 3;
  static constexpr int kFloorLevels = 8;
  static constexpr int kGridLevels = 8;
  static constexpr int kChromeLevels = 24;  // one per two rows of the letters
  static constexpr int kCaptionLevels = 7;  // one per dot row of the small font

  int sky = 0;
  int stars = 0;
  int sun = 0;
  int farMountain = 0;
  int nearMountain = 0;
  int mountainRim = 0;
  int floor = 0;
  int grid = 0;
  int horizon = 0;
  int chrome = 0;
  int chromeLight = 0;
  int chromeDark = 0;
  int outline = 0;
  int tagline = 0;
  int pressKey = 0;
  int sparkle = 0;
};

TitlePalette BuildTitlePalette(PaletteBuilder& builder);

}  // namespace picswap::picgen
