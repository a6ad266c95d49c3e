// SPDX-License-Identifier: MIT
// Where a decoder puts a photo's rows: straight into the scaler that makes the board picture.
#include "board_sink.h"

#include <span>

namespace picswap::convert {

bool BoardSink::TakesPhotoOf(long long width, long long height) {
  refusal_ = PhotoSizeRefusal(width, height);
  if (refusal_.empty() && width * height > maxPixels_) {
    refusal_ = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; at most " + std::to_string(maxPixels_) + " pixels are taken here";
  }
  return refusal_.empty();
}

bool BoardSink::AllowsBuffer(long long bytes, const char* what) {
  if (bytes <= kMaxDecoderBufferBytes) return true;
  refusal_ = std::string(what) + " needs " + std::to_string(bytes >> 20) +
             " MB to decode; at most " + std::to_string(kMaxDecoderBufferBytes >> 20) +
             " MB are taken";
  return false;
}

int BoardSink::EighthsNeeded(int width, int height) const {
  const double windowWidth =
      CoverWindowWidth(width, height, kBoardWidth, kBoardHeight, pixelHeight_);
  for (int eighths = 1; eighths < 8; ++eighths) {
    if (windowWidth * eighths >= 16.0 * kBoardWidth) return eighths;
  }
  return 8;
}

void BoardSink::Start(int width, int height) {
  width_ = width;
  height_ = height;
  scaler_.emplace(width, height, kBoardWidth, kBoardHeight, pixelHeight_);
  row_.assign(static_cast<std::size_t>(width) * 3, 0);
}

void BoardSink::TakeRow(int y, const std::uint8_t* pixels) {
  scaler_->AddRow(y, std::span(pixels, static_cast<std::size_t>(width_) * 3), 3);
  rowsTaken_ = y + 1;
}

}  // namespace picswap::convert
