// SPDX-License-Identifier: MIT
// Choosing a small palette for a picture: median cut, then a few rounds of k-means refinement.
#pragma once

#include <span>
#include <vector>

#include "rgb_image.h"

namespace picswap::convert {

// At most maxColours colours that represent pixels well; fewer when the pixels have fewer
// distinct colours. Deterministic: the same pixels give the same palette.
[[nodiscard]] std::vector<Rgb8> ChoosePalette(std::span<const Rgb8> pixels, int maxColours);

}  // namespace picswap::convert
