// SPDX-License-Identifier: MIT
// A 320 x 200 picture of colour indices, the screen image that a picture file holds.
#pragma once

#include <cstdint>
#include <vector>

namespace picswap::picgen {

class IndexedImage {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  [[nodiscard]] static bool Inside(int x, int y) {
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight;
  }
  // Pixels outside the picture read as 0 and ignore writes, so shapes may overhang the edges.
  [[nodiscard]] uint8_t Get(int x, int y) const { return Inside(x, y) ? pixels_[Offset(x, y)] : 0; }
  void Set(int x, int y, int colour) {
    if (Inside(x, y)) pixels_[Offset(x, y)] = static_cast<uint8_t>(colour);
  }
  [[nodiscard]] const std::vector<uint8_t>& Pixels() const { return pixels_; }

 private:
  static int Offset(int x, int y) { return y * kWidth + x; }

  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(kWidth * kHeight, 0);
};

// A one-bit mask of the same size, for shapes that are built first and painted afterwards.
class Mask {
 public:
  [[nodiscard]] bool Get(int x, int y) const {
    return IndexedImage::Inside(x, y) && bits_[y * IndexedImage::kWidth + x];
  }
  void Set(int x, int y, bool on = true) {
    if (IndexedImage::Inside(x, y)) bits_[y * IndexedImage::kWidth + x] = on;
  }

 private:
  std::vector<bool> bits_ = std::vector<bool>(IndexedImage::kWidth * IndexedImage::kHeight, false);
};

}  // namespace picswap::picgen
