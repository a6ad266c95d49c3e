// SPDX-License-Identifier: MIT
// The title picture's lettering: the name in bevelled chrome, the tagline and the key prompt.
#include "title_lettering.h"

#include <cstdlib>
#include <string_view>

#include "big_letters.h"
#include "fixed_math.h"
#include "pixel_font.h"
#include "raster.h"

namespace picswap::picgen {
namespace {

constexpr std::string_view kName = "PICSWAP";
constexpr std::string_view kTagline = "THE PICTURE SWAP PUZZLE";
constexpr std::string_view kPrompt = "PRESS A KEY";
constexpr int kCell = 5;
constexpr int kNameTop = 14;
constexpr int kNameHeight = kBigLetterRows * kCell;

bool NearMask(const Mask& mask, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (mask.Get(x + dx, y + dy)) return true;
    }
  }
  return false;
}

// Light falls from the top left: pixels with open space up-left within two steps catch it, those
// with open space down-right fall into shade.
int ChromePixel(const Mask& mask, const TitlePalette& colours, int x, int y) {
  const int level = Clamp((y - kNameTop) * TitlePalette::kChromeLevels / kNameHeight, 0,
                          TitlePalette::kChromeLevels - 1);
  for (int step = 1; step <= 2; ++step) {
    if (!mask.Get(x - step, y) || !mask.Get(x, y - step) || !mask.Get(x - step, y - step)) {
      return colours.chromeLight + level;
    }
    if (!mask.Get(x + step, y) || !mask.Get(x, y + step) || !mask.Get(x + step, y + step)) {
      return colours.chromeDark + level;
    }
  }
  return colours.chrome + level;
}

void DrawName(IndexedImage& image, const TitlePalette& colours) {
  Mask mask;
  const int left = (IndexedImage::kWidth - BigTextWidth(kName, kCell)) / 2;
  AddBigText(mask, kName, left, kNameTop, kCell);
  constexpr int kShadowX = 4;
  constexpr int kShadowY = 4;
  for (int y = 0; y < IndexedImage::kHeight; ++y) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) {
      if (NearMask(mask, x - kShadowX, y - kShadowY, 1)) image.Set(x, y, 0);
    }
  }
  for (int y = 0; y < IndexedImage::kHeight; ++y) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) {
      if (mask.Get(x, y)) {
        image.Set(x, y, ChromePixel(mask, colours, x, y));
      } else if (NearMask(mask, x, y, 1)) {
        image.Set(x, y, colours.outline);
      }
    }
  }
}

// A four-pointed glint, bright at the centre and fading along its arms.
void DrawSparkle(IndexedImage& image, const TitlePalette& colours, int cx, int cy, int arm) {
  for (int d = -arm; d <= arm; ++d) {
    const int fade = std::abs(d) * 3 / (arm + 1);
    image.Set(cx + d, cy, colours.sparkle + fade);
    image.Set(cx, cy + d, colours.sparkle + fade);
  }
  image.Set(cx - 1, cy - 1, colours.sparkle + 1);
  image.Set(cx + 1, cy - 1, colours.sparkle + 1);
  image.Set(cx - 1, cy + 1, colours.sparkle + 1);
  image.Set(cx + 1, cy + 1, colours.sparkle + 1);
}

// Small capitals at double size with a one-pixel black outline and a drop shadow.
void DrawCaption(IndexedImage& image, std::string_view text, int top, int firstColour) {
  const int left = (IndexedImage::kWidth - TextWidth(text, 2)) / 2;
  ForEachTextPixel(text, left, top, 2, [&](int x, int y, int) {
    for (int dy = -1; dy <= 2; ++dy) {
      for (int dx = -1; dx <= 2; ++dx) image.Set(x + dx, y + dy, 0);
    }
  });
  ForEachTextPixel(text, left, top, 2, [&](int x, int y, int row) { image.Set(x, y, firstColour + row); });
}

}  // namespace

void DrawTitleLettering(IndexedImage& image, const TitlePalette& colours) {
  DrawName(image, colours);
  DrawSparkle(image, colours, 27, 17, 5);
  DrawSparkle(image, colours, 196, 16, 4);
  DrawSparkle(image, colours, 290, 40, 6);
  DrawCaption(image, kTagline, 78, colours.tagline);
  DrawCaption(image, kPrompt, 178, colours.pressKey);
}

}  // namespace picswap::picgen
