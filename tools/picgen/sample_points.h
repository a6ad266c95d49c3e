// SPDX-License-Identifier: MIT
// The puzzle's sample pixels: the game compares one pixel per square, so every square's sample
// must have its own colour index for only the true solution to count as solved.
#pragma once

#include <string>

#include "indexed_image.h"
#include "palette_builder.h"
#include "raster.h"

namespace picswap::picgen {

// An empty string when all samples have different, non-zero colour indices; otherwise a
// description of the first problem.
std::string CheckSamples(const IndexedImage& image);

// Where two squares share a sample colour, gives the later one's sample pixel the nearest colour
// of the palette that no sample has (the pixel is one dot of a dithered area, so a close colour
// does not show). Returns how many pixels changed; throws when no colour within
// `maxDistance` levels is free.
int SeparateSampleColours(IndexedImage& image, const PaletteBuilder& palette, int maxDistance);

}  // namespace picswap::picgen
