// SPDX-License-Identifier: MIT
// Resizing the icon by whole factors: pixel art stays sharp when enlarged and is averaged when made
// smaller.
#pragma once

#include "rgba_image.h"

namespace picswap::icon {

// Each pixel becomes factor x factor pixels.
[[nodiscard]] RgbaImage Enlarge(const RgbaImage& image, int factor);
// Each factor x factor block becomes one pixel, the opacity-weighted mean of the block's colours.
// The image's sides must be multiples of factor.
[[nodiscard]] RgbaImage Reduce(const RgbaImage& image, int factor);
// The master icon at size x size: enlarged and then reduced by whole factors, so 48 is the
// master three times over, averaged in blocks of four.
[[nodiscard]] RgbaImage ResizeSquare(const RgbaImage& master, int size);

}  // namespace picswap::icon
