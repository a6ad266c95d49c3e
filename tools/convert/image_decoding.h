// SPDX-License-Identifier: MIT
// Decoding a PNG or JPEG file into an RGB image.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rgb_image.h"

namespace picswap::convert {

// The largest picture side accepted; a bigger one is refused before it is decoded.
inline constexpr int kMaxImageSide = 16384;

// Why the bytes are refused before the decoder sees them, or "" when they may be decoded: an
// empty or too large file, a file that is no PNG or JPEG, and the malformed PNG and JPEG files on
// which the decoder would misbehave.
[[nodiscard]] std::string RefusalBeforeDecoding(std::span<const std::uint8_t> bytes);

// "" on success with image filled, else a message saying why the bytes are no usable picture.
[[nodiscard]] std::string DecodeImage(std::span<const std::uint8_t> bytes, RgbImage& image);

}  // namespace picswap::convert
