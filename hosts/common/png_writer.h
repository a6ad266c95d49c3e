// SPDX-License-Identifier: MIT
// Saves a rendered frame as a PNG file.
#pragma once

#include <filesystem>

#include "hosts/common/frame_renderer.h"

namespace picswap {

// Writes the image as an 8-bit RGB PNG; false when the file could not be written or the image is
// malformed (its pixel count does not match its size).
[[nodiscard]] bool WritePng(const RgbImage& image, const std::filesystem::path& file);

}  // namespace picswap
