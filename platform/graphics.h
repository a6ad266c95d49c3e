// SPDX-License-Identifier: MIT
// Graphics primitives on the 320 x 200 screen: lines, filled boxes, pixel reads and block images.
#pragma once

#include <cstdint>
#include <span>

#include "platform/video_state.h"

namespace picswap {

// A block image in memory: a 16-bit width in bits (pixels x 8), a 16-bit height, then the pixels
// row by row, 4 + width x height bytes. Both 16-bit fields are little-endian.
inline constexpr int kBlockHeaderBytes = 4;
[[nodiscard]] constexpr int BlockImageBytes(int width, int height) {
  return kBlockHeaderBytes + width * height;
}

class Graphics {
 public:
  explicit Graphics(VideoState& video) : video_(video) {}

  // Every operation fails with error 5 in the text mode.
  void DrawLine(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);
  // The colour index at (x, y), or -1 off the screen.
  [[nodiscard]] std::int16_t ReadPixel(int x, int y);
  // Copies the rectangle between the two corners (any order, edges included) into room as a block
  // image. Fails when the room is too small or the rectangle is not wholly on the screen.
  void GetBlock(int x1, int y1, int x2, int y2, std::span<std::uint8_t> room);
  // Draws the block image held in block with its top-left pixel at (x, y). Fails when the block
  // leaves the screen or when its header claims more pixels than the buffer holds.
  void PutBlock(int x, int y, std::span<const std::uint8_t> block);

 private:
  void RequireGraphicsMode() const;
  VideoState& video_;
};

}  // namespace picswap
