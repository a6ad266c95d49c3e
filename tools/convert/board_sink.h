// SPDX-License-Identifier: MIT
// Where a decoder puts a photo's rows: straight into the scaler that makes the board picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert_rgba.h"
#include "cover_scale.h"

namespace picswap::convert {

// What a decoder may hold of a photo at once beyond one row: the coefficients of a progressive
// JPEG, or the rows of an interlaced PNG. With the rest, the converter stays under 100 MB.
inline constexpr long long kMaxDecoderBufferBytes = 64LL << 20;

class BoardSink {
 public:
  // pixelHeight: how tall a board pixel is shown; maxPixels: the largest photo taken.
  BoardSink(double pixelHeight, long long maxPixels)
      : pixelHeight_(pixelHeight), maxPixels_(maxPixels) {}

  // False (with the reason kept) when a photo of this size is not taken.
  [[nodiscard]] bool TakesPhotoOf(long long width, long long height);
  // False (with the reason kept) when a decoder would need bytes more than the buffer allowed.
  [[nodiscard]] bool AllowsBuffer(long long bytes, const char* what);
  // In how many eighths of its size a JPEG decoder may hand a width x height photo over: the
  // fewest that still give the scaler two pixels for each board pixel (8: the whole size).
  [[nodiscard]] int EighthsNeeded(int width, int height) const;

  // The decoded rows come width pixels wide, height of them, three bytes a pixel.
  void Start(int width, int height);
  [[nodiscard]] std::uint8_t* Row() { return row_.data(); }
  void TakeRow(int y) { TakeRow(y, row_.data()); }
  void TakeRow(int y, const std::uint8_t* pixels);

  // Fails the decoding with this reason.
  void Refuse(std::string reason) { refusal_ = std::move(reason); }
  [[nodiscard]] const std::string& Refusal() const { return refusal_; }
  // Whether every row came.
  [[nodiscard]] bool Complete() const { return scaler_.has_value() && rowsTaken_ == height_; }
  [[nodiscard]] RgbImage Board() const { return scaler_->Result(); }

 private:
  double pixelHeight_;
  long long maxPixels_;
  std::string refusal_;
  std::optional<CoverScaler> scaler_;
  std::vector<std::uint8_t> row_;
  int width_ = 0;
  int height_ = 0;
  int rowsTaken_ = 0;
};

}  // namespace picswap::convert
