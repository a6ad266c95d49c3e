// SPDX-License-Identifier: MIT
// Encodes a rendered frame as a PNG file's bytes.
#pragma once

#include <optional>
#include <string>

#include "hosts/common/frame_renderer.h"

namespace picswap {

// The image as an 8-bit RGB PNG; nullopt when the image is malformed (its pixel count does not
// match its size) or cannot be encoded. The caller writes the bytes through the file service.
[[nodiscard]] std::optional<std::string> EncodePng(const RgbImage& image);

}  // namespace picswap
