// SPDX-License-Identifier: MIT
// The frame around the board: a bevelled border in the picture's own tones on a dark screen.
#include "frame.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "platform/video_state.h"

namespace picswap::convert {

namespace {

// Lightness of each tone, as a share of the brightest shade of the picture's colour.
constexpr std::array<double, kFrameToneCount> kToneLightness = {0.07, 0.18, 0.32, 0.50, 0.70,
                                                                0.90};
// How much of the picture's own saturation the frame keeps.
constexpr double kSaturationKept = 0.45;

// Rings counted outwards from the board's edge: 1-3 sunken, 4-6 flat, 7-9 raised.
constexpr int kSunkenRings = 3;
constexpr int kFlatRings = 3;
constexpr int kRaisedRings = 3;
constexpr int kFrameRings = kSunkenRings + kFlatRings + kRaisedRings;

FrameTone RingTone(int ring, bool topOrLeft) {
  if (ring <= kSunkenRings) {
    // The innermost ring is the deepest edge of the recess.
    if (topOrLeft) return ring == 1 ? FrameTone::Deep : FrameTone::Shadow;
    return ring == 1 ? FrameTone::Highlight : FrameTone::Light;
  }
  if (ring <= kSunkenRings + kFlatRings) return FrameTone::Mid;
  if (topOrLeft) return ring == kFrameRings ? FrameTone::Highlight : FrameTone::Light;
  return ring == kFrameRings ? FrameTone::Deep : FrameTone::Shadow;
}

}  // namespace

FrameTones MakeFrameTones(const RgbImage& picture) {
  std::array<double, 3> mean{};
  for (const Rgb8& p : picture.pixels) {
    mean[0] += p.red;
    mean[1] += p.green;
    mean[2] += p.blue;
  }
  const double count = std::max<std::size_t>(picture.pixels.size(), 1);
  for (double& m : mean) m /= count;
  const double grey = (mean[0] + mean[1] + mean[2]) / 3;
  std::array<double, 3> hue{};
  for (int ch = 0; ch < 3; ++ch) hue[ch] = grey + (mean[ch] - grey) * kSaturationKept;
  const double brightest = std::max({hue[0], hue[1], hue[2], 1.0});

  FrameTones tones{};
  for (int t = 0; t < kFrameToneCount; ++t) {
    const auto level = [&](int ch) {
      return static_cast<std::uint8_t>(
          std::clamp(std::lround(hue[ch] / brightest * 255 * kToneLightness[t]), 0L, 255L));
    };
    tones[t] = Rgb8{level(0), level(1), level(2)};
  }
  return tones;
}

void DrawFrame(std::span<std::uint8_t> screen, const FrameIndices& indices) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int ring = std::max({kBoardLeft - x, x - kBoardRight, kBoardTop - y, y - kBoardBottom});
      if (ring <= 0) continue;  // the board
      FrameTone tone = FrameTone::Background;
      if (ring <= kFrameRings) {
        const bool topOrLeft = y == kBoardTop - ring || x == kBoardLeft - ring;
        tone = RingTone(ring, topOrLeft);
      }
      screen[static_cast<std::size_t>(y) * kScreenWidth + x] = indices[static_cast<int>(tone)];
    }
  }
}

}  // namespace picswap::convert
