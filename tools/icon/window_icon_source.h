// SPDX-License-Identifier: MIT
// The window icon as C++ source: the pixel array behind hosts/common/window_icon.h.
#pragma once

#include <string>

#include "rgba_image.h"

namespace picswap::icon {

// The text of hosts/common/window_icon.cpp: the image's pixels as 0xAARRGGBB words, row by row.
[[nodiscard]] std::string WindowIconSource(const RgbaImage& image);

}  // namespace picswap::icon
