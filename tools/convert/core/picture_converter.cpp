// SPDX-License-Identifier: MIT
// Turning any picture into the puzzle's screen and palette: scale, quantise, fix samples, frame.
#include "picture_converter.h"

#include "cover_scale.h"
#include "frame.h"
#include "median_cut.h"

namespace picswap::convert {

namespace {

// The indices the picture may use, in the order they are handed out. Index 0 stays black for the
// grid and is never part of the picture; the prompt colour is the game's.
std::vector<std::uint8_t> FreeIndices() {
  std::vector<std::uint8_t> indices;
  for (int i = 1; i <= 255; ++i) {
    if (i != kPromptColour) indices.push_back(static_cast<std::uint8_t>(i));
  }
  return indices;
}

Rgb6 SixBitLevels(const Rgb8& c) {
  return Rgb6{ToSixBits(c.red), ToSixBits(c.green), ToSixBits(c.blue)};
}

}  // namespace

double PixelHeight(PixelShape shape) { return shape == PixelShape::Tall ? kTallPixelHeight : 1.0; }

ConvertedPicture ConvertBoard(const RgbImage& board, Dither dither) {
  std::vector<Rgb8> palette = ChoosePalette(board.pixels, kMaxBoardColours);
  // Matched against what the 6-bit registers will really show.
  for (Rgb8& colour : palette) colour = AsShownByRegisters(colour);
  IndexedImage indexed = MapToPalette(board, palette, dither);

  ConvertedPicture out;
  out.samples = GiveSamplesOwnColours(indexed, palette, board, kMaxBoardColours);
  out.boardColours = static_cast<int>(palette.size());

  const std::vector<std::uint8_t> free = FreeIndices();
  for (std::size_t k = 0; k < palette.size(); ++k) {
    out.palette[free[k]] = SixBitLevels(palette[k]);
  }
  const FrameTones tones = MakeFrameTones(board);
  FrameIndices frameIndices{};
  for (int t = 0; t < kFrameToneCount; ++t) {
    frameIndices[t] = free[palette.size() + t];
    out.palette[frameIndices[t]] = SixBitLevels(tones[t]);
  }
  out.palette[kPromptColour] = kPromptLevels;

  out.screen.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  DrawFrame(out.screen, frameIndices);
  for (int y = 0; y < kBoardHeight; ++y) {
    for (int x = 0; x < kBoardWidth; ++x) {
      out.screen[static_cast<std::size_t>(kBoardTop + y) * kScreenWidth + kBoardLeft + x] =
          free[indexed.At(x, y)];
    }
  }
  return out;
}

}  // namespace picswap::convert
