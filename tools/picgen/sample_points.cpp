// SPDX-License-Identifier: MIT
// The puzzle's sample pixels and the check that tells them apart.
#include "sample_points.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "board/board_geometry.h"

namespace picswap::picgen {

// owner maps each colour to the first sample holding it, so a repeat reports both points. Colour 0
// fails at once.
std::string CheckSamples(const IndexedImage& image) {
  std::array<int, 256> owner{};
  owner.fill(-1);
  const auto& points = kSamplePoints;
  for (int n = 0; n < static_cast<int>(points.size()); ++n) {
    const int colour = image.Get(points[n].x, points[n].y);
    const std::string where =
        "(" + std::to_string(points[n].x) + "," + std::to_string(points[n].y) + ")";
    if (colour == 0) return "sample " + where + " is colour 0";
    if (owner[colour] >= 0) {
      const picswap::Point other = points[owner[colour]];
      return "samples " + where + " and (" + std::to_string(other.x) + "," +
             std::to_string(other.y) + ") share colour " + std::to_string(colour);
    }
    owner[colour] = n;
  }
  return {};
}

// taken marks the colours held by any sample, and colour 0. kept marks the colours already claimed
// by an earlier sample. So the first sample with a colour keeps it, and later repeats and colour 0
// samples are moved.
int SeparateSampleColours(IndexedImage& image, const PaletteBuilder& palette, int maxDistance) {
  const auto& points = kSamplePoints;
  // Colours that some sample has by itself are kept for it; repeats are moved to free colours.
  std::array<bool, 256> taken{};
  // Colour 0 is never offered as a replacement.
  taken[0] = true;
  for (const picswap::Point& p : points) taken[image.Get(p.x, p.y)] = true;
  std::array<bool, 256> kept{};
  int changed = 0;
  for (const picswap::Point& p : points) {
    const int colour = image.Get(p.x, p.y);
    if (colour != 0 && !kept[colour]) {
      kept[colour] = true;
      continue;
    }
    int best = -1;
    // Only distances up to maxDistance² are accepted; for 8, anything below 65.
    int bestDistance = maxDistance * maxDistance + 1;
    for (const int candidate : palette.Used()) {
      if (taken[candidate]) continue;
      // Measured against the sample's current colour. On a tie, the first free colour in Used()
      // order wins.
      const int distance = ColourDistance2(palette.At(candidate), palette.At(colour));
      if (distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
    if (best < 0) {
      throw std::runtime_error("no free colour near sample (" + std::to_string(p.x) + "," +
                               std::to_string(p.y) + ")");
    }
    if (std::getenv("PICGEN_VERBOSE") != nullptr) {
      std::fprintf(stderr, "sample (%d,%d): colour %d -> %d, distance^2 %d\n", p.x, p.y, colour,
                   best, bestDistance);
    }
    image.Set(p.x, p.y, best);
    // Marked so a later repeat cannot be given the same replacement.
    taken[best] = true;
    kept[best] = true;
    ++changed;
  }
  return changed;
}

}  // namespace picswap::picgen
