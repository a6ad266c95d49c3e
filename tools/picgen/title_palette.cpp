// SPDX-License-Identifier: MIT
// The colour ramps of the title picture.
#include "title_palette.h"

#include <vector>

namespace picswap::picgen {
namespace {

// Chrome: a sky-blue upper half that brightens to white at the letters' waist, then a hard
// horizon to dark bronze that warms up to pale gold at the feet.
std::vector<Rgb> ChromeColours() {
  std::vector<Rgb> colours;
  for (int i = 0; i < 12; ++i) colours.push_back(Mix({18, 30, 58}, {62, 63, 63}, i, 11));
  for (int i = 0; i < 12; ++i) {
    colours.push_back(i < 6 ? Mix({22, 12, 6}, {54, 32, 8}, i, 5) : Mix({58, 38, 10}, {63, 61, 42}, i - 6, 5));
  }
  return colours;
}

int AddDerivedRamp(PaletteBuilder& builder, const std::vector<Rgb>& base, Rgb toward, int num, int den) {
  int first = -1;
  for (const Rgb colour : base) {
    const int index = builder.Add(Mix(colour, toward, num, den));
    if (first < 0) first = index;
  }
  return first;
}

}  // namespace

TitlePalette BuildTitlePalette(PaletteBuilder& builder) {
  TitlePalette p;
  p.sky = builder.AddRamp({{1, 1, 7}, {5, 2, 17}, {16, 4, 30}, {38, 7, 38}, {58, 20, 28}, {63, 44, 18}},
                          TitlePalette::kSkyLevels);
  p.stars = builder.AddRamp({{28, 28, 40}, {63, 63, 63}}, TitlePalette::kStarLevels);
  p.sun = builder.AddRamp({{63, 62, 30}, {63, 42, 12}, {62, 16, 34}}, TitlePalette::kSunLevels);
  p.farMountain = builder.Add({18, 5, 30});
  p.nearMountain = builder.Add({8, 2, 18});
  p.mountainRim = builder.Add({52, 18, 50});
  p.floor = builder.AddRamp({{3, 0, 10}, {11, 2, 24}}, TitlePalette::kFloorLevels);
  p.grid = builder.AddRamp({{26, 4, 40}, {63, 22, 63}}, TitlePalette::kGridLevels);
  p.horizon = builder.Add({63, 52, 63});
  const std::vector<Rgb> chrome = ChromeColours();
  p.chrome = AddDerivedRamp(builder, chrome, chrome.front(), 0, 1);
  p.chromeLight = AddDerivedRamp(builder, chrome, {63, 63, 63}, 3, 5);
  p.chromeDark = AddDerivedRamp(builder, chrome, {12, 4, 22}, 3, 5);
  p.outline = builder.Add({4, 0, 12});
  p.tagline = builder.AddRamp({{34, 63, 63}, {63, 63, 63}, {30, 44, 63}}, TitlePalette::kCaptionLevels);
  p.pressKey = builder.AddRamp({{63, 63, 36}, {63, 48, 10}, {63, 26, 8}}, TitlePalette::kCaptionLevels);
  p.sparkle = builder.AddRamp({{63, 63, 63}, {40, 50, 63}}, 3);
  return p;
}

}  // namespace picswap::picgen
