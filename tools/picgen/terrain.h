// SPDX-License-Identifier: MIT
// Skylines for the pictures: mountain ranges as peaks plus midpoint-displacement roughness.
#pragma once

#include <cstdint>
#include <vector>

namespace picswap::picgen {

struct Peak {
  int x = 0;      // screen column of the summit
  int y = 0;      // screen row of the summit
  int slope = 0;  // rows of fall per 16 columns on either side
};

// `count` values of rough noise around 0, in rows, from midpoint displacement with the given
// amplitude at the coarsest level; the same seed gives the same line.
std::vector<int> RoughLine(int count, int amplitude, uint32_t seed);

// The top row of a range at each column left .. left+count-1: the highest of the peaks' slopes
// there, roughened by `roughness`, never lower than `floorY`.
std::vector<int> RangeSkyline(int left, int count, const std::vector<Peak>& peaks, int floorY,
                              int roughness, uint32_t seed);

}  // namespace picswap::picgen
