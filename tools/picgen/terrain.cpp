// SPDX-License-Identifier: MIT
// Skylines for the pictures, in integer arithmetic only.
#include "terrain.h"

#include <algorithm>
#include <cstdlib>

#include "fixed_math.h"

namespace picswap::picgen {

std::vector<int> RoughLine(int count, int amplitude, uint32_t seed) {
  int span = 1;
  while (span < count) span *= 2;
  // Sixteenths of a row, so that small displacements survive the halving.
  std::vector<int> line(span + 1, 0);
  Prng random(seed);
  line[0] = random.Range(-amplitude * 8, amplitude * 8);
  line[span] = random.Range(-amplitude * 8, amplitude * 8);
  int reach = amplitude * 16;
  for (int step = span; step > 1; step /= 2) {
    for (int at = step / 2; at < span; at += step) {
      line[at] = (line[at - step / 2] + line[at + step / 2]) / 2 + random.Range(-reach, reach);
    }
    // Each finer level displaces a little more than half as much as the one above.
    reach = std::max(reach * 9 / 16, 1);
  }
  std::vector<int> rows(count);
  for (int i = 0; i < count; ++i) rows[i] = DivRound(line[i], 16);
  return rows;
}

std::vector<int> RangeSkyline(int left, int count, const std::vector<Peak>& peaks, int floorY,
                              int roughness, uint32_t seed) {
  const std::vector<int> rough = RoughLine(count, roughness, seed);
  std::vector<int> tops(count);
  for (int i = 0; i < count; ++i) {
    const int x = left + i;
    int top = floorY;
    for (const Peak& peak : peaks) top = std::min(top, peak.y + std::abs(x - peak.x) * peak.slope / 16);
    tops[i] = std::min(top + rough[i], floorY);
  }
  return tops;
}

}  // namespace picswap::picgen
