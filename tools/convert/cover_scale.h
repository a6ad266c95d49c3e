// SPDX-License-Identifier: MIT
// Scaling a picture to cover a rectangle: the middle part is kept, the overhang cut off.
#pragma once

#include "rgb_image.h"

namespace picswap::convert {

// Scales source so that it covers width x height with its aspect ratio kept, centred, and crops
// the overhang. Each target pixel averages the source area it covers (in linear light), so a
// large photograph shrinks without aliasing; a small picture is enlarged smoothly.
[[nodiscard]] RgbImage ScaleToCover(const RgbImage& source, int width, int height);

}  // namespace picswap::convert
