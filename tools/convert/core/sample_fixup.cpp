// SPDX-License-Identifier: MIT
// Giving the squares' sample pixels their own colour indices, so the solved test tells them apart.
#include "sample_fixup.h"

#include <limits>
#include <map>
#include <set>

#include "board/board_geometry.h"

namespace picswap::convert {

namespace {

// Squares whose pixels differ by less than this on average (a few levels per channel) look alike.
constexpr int kLookAlikeDistance = 9 * 4 * 4;
// A nudge may make the sample pixel a little worse than its best colour, not much.
constexpr int kNudgeTolerance = 9 * 6 * 6;

bool LookAlike(const RgbImage& picture, const SamplePoint& a, const SamplePoint& b) {
  // The square's 19 x 19 picture pixels start one pixel before its sample point.
  constexpr int kPicturePixels = kSquarePitch - 1;
  long total = 0;
  for (int dy = -1; dy < kPicturePixels - 1; ++dy) {
    for (int dx = -1; dx < kPicturePixels - 1; ++dx) {
      total += ColourDistance(picture.At(a.x + dx, a.y + dy), picture.At(b.x + dx, b.y + dy));
    }
  }
  return total < static_cast<long>(kLookAlikeDistance) * kPicturePixels * kPicturePixels;
}

// The free palette position nearest to colour, or -1 when none is free.
int NearestFree(const std::vector<Rgb8>& palette, const std::set<int>& busy, const Rgb8& colour,
                int& distance) {
  int best = -1;
  distance = std::numeric_limits<int>::max();
  for (int k = 0; k < static_cast<int>(palette.size()); ++k) {
    if (busy.contains(k)) continue;
    const int d = ColourDistance(palette[k], colour);
    if (d < distance) {
      distance = d;
      best = k;
    }
  }
  return best;
}

}  // namespace

std::vector<SamplePoint> BoardSamplePoints() {
  std::vector<SamplePoint> points;
  for (const Point& onScreen : kSamplePoints) {
    points.push_back({onScreen.x - kBoardLeft, onScreen.y - kBoardTop});
  }
  return points;
}

SampleFixReport GiveSamplesOwnColours(IndexedImage& board, std::vector<Rgb8>& palette,
                                      const RgbImage& picture, int maxColours) {
  const std::vector<SamplePoint> points = BoardSamplePoints();
  // Every index a sample holds now is kept away from the nudges, so no nudge creates a new clash.
  std::set<int> busy;
  for (const SamplePoint& p : points) busy.insert(board.At(p.x, p.y));

  std::map<int, SamplePoint> owner;  // index -> the first square that holds it
  SampleFixReport report;
  for (const SamplePoint& p : points) {
    const int index = board.At(p.x, p.y);
    const auto first = owner.find(index);
    if (first == owner.end()) {
      owner.emplace(index, p);
      continue;
    }
    if (LookAlike(picture, first->second, p)) {
      ++report.shared;
      continue;
    }
    const Rgb8& wanted = picture.At(p.x, p.y);
    int distance = 0;
    int choice = NearestFree(palette, busy, wanted, distance);
    const bool tooFar =
        choice < 0 || distance > ColourDistance(palette[index], wanted) + kNudgeTolerance;
    if (tooFar && static_cast<int>(palette.size()) < maxColours) {
      palette.push_back(AsShownByRegisters(wanted));
      choice = static_cast<int>(palette.size()) - 1;
    }
    if (choice < 0) {
      ++report.shared;
      continue;
    }
    board.At(p.x, p.y) = static_cast<std::uint8_t>(choice);
    busy.insert(choice);
    owner.emplace(choice, p);
    ++report.nudged;
  }
  return report;
}

}  // namespace picswap::convert
