// SPDX-License-Identifier: MIT
// Where a decoder puts a photo's rows: straight into the scaler that makes the board picture.
#include "board_sink.h"

#include <span>
#include <string>

namespace picswap::convert {

namespace {

// A need above the limit in megabytes: whole ones, or tenths rounded up where whole ones would
// read as the limit itself ("needs 64 MB ... at most 64 MB").
std::string NeedInMegabytes(long long bytes) {
  const long long whole = bytes >> 20;
  if (whole > (kMaxDecoderBufferBytes >> 20)) return std::to_string(whole);
  const long long tenths = (bytes * 10 + (1LL << 20) - 1) >> 20;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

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
  refusal_ = std::string(what) + " needs " + NeedInMegabytes(bytes) + " MB to decode; at most " +
             std::to_string(kMaxDecoderBufferBytes >> 20) + " MB are taken";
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
