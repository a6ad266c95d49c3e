// SPDX-License-Identifier: MIT
// Giving the squares' sample pixels their own colour indices, so the solved test tells them apart.
#pragma once

#include <vector>

#include "palette_mapping.h"
#include "rgb_image.h"

namespace picswap::convert {

// The board picture's sample points, board-relative: the second pixel of each square in both
// directions, in the order the game samples them (down the first column, then the next).
struct SamplePoint {
  int x = 0;
  int y = 0;
};
[[nodiscard]] std::vector<SamplePoint> BoardSamplePoints();

struct SampleFixReport {
  int nudged = 0;  // sample pixels moved to a colour index of their own
  int shared = 0;  // sample pixels left sharing an index with an earlier square
};

// The game checks one pixel per square; two squares whose sample pixels carry the same index are
// interchangeable to it. Every sample pixel that repeats an earlier one's index is moved to the
// nearest palette colour no other sample uses (or to a new palette entry of its own colour while
// the palette has room). Squares that look alike (picture holds their true colours) keep the
// shared index on purpose: a player cannot tell them apart, so the game should not either.
[[nodiscard]] SampleFixReport GiveSamplesOwnColours(IndexedImage& board, std::vector<Rgb8>& palette,
                                                    const RgbImage& picture, int maxColours);

}  // namespace picswap::convert
