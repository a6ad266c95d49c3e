// SPDX-License-Identifier: MIT
// The shipped puzzle picture as the player sees it: RIREZ.grh through RIREZ.pal.
#pragma once

#include <filesystem>

#include "rgba_image.h"

namespace picswap::icon {

// The 320 x 200 screen of assets/RIREZ.grh in the colours of assets/RIREZ.pal, opaque. Throws
// std::runtime_error when either file is missing or not a complete full-screen picture/palette.
[[nodiscard]] RgbaImage LoadPuzzleScreen(const std::filesystem::path& assets);

}  // namespace picswap::icon
