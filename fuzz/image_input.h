// SPDX-License-Identifier: MIT
// The converter's image input for its two fuzz targets: any bytes decoded or refused, within a
// size bound that keeps one input from taking gigabytes.
#pragma once

#include <stb_image.h>

#include <optional>

#include "fuzz_support.h"
#include "image_decoding.h"

namespace picswap::fuzz {

// The converter takes pictures of up to 16384 pixels a side; the fuzzers keep to a million
// pixels, so that one input cannot take gigabytes of memory or minutes.
inline constexpr long kMaxFuzzPixels = 1L << 20;

// The decoded picture, or none when the decoder refuses the bytes (with a reason) or they are
// too large for fuzzing.
inline std::optional<convert::RgbImage> DecodeFuzzImage(const std::uint8_t* data, std::size_t size) {
  // The size is asked of the decoder only for files that DecodeImage would hand it.
  int width = 0, height = 0, channels = 0;
  if (convert::RefusalBeforeDecoding(std::span(data, size)).empty() &&
      stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) &&
      static_cast<long>(width) * height > kMaxFuzzPixels) {
    return std::nullopt;
  }
  convert::RgbImage image;
  const std::string failure = convert::DecodeImage(std::span(data, size), image);
  if (!failure.empty()) return std::nullopt;
  FUZZ_CHECK(image.width >= 1 && image.height >= 1 && image.width <= convert::kMaxImageSide &&
             image.height <= convert::kMaxImageSide);
  FUZZ_CHECK(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height);
  return image;
}

}  // namespace picswap::fuzz
