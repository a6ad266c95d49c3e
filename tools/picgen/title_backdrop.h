// SPDX-License-Identifier: MIT
// The title picture's backdrop: starry dusk sky, striped setting sun, mountains, glowing floor grid.
#pragma once

#include "indexed_image.h"
#include "title_palette.h"

namespace picswap::picgen {

constexpr int kTitleHorizonY = 132;

void DrawTitleBackdrop(IndexedImage& image, const TitlePalette& colours);

}  // namespace picswap::picgen
