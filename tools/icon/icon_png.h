// SPDX-License-Identifier: MIT
// Writes an icon as an RGBA PNG.
#pragma once

#include <filesystem>

#include "rgba_image.h"

namespace picswap::icon {

// 8-bit RGBA, no time stamp or other chunk that would make two runs differ. Throws
// std::runtime_error when the file cannot be written.
void WriteRgbaPng(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace picswap::icon
