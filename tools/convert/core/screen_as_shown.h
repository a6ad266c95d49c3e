// SPDX-License-Identifier: MIT
// A screen of colour indices in the colours the player sees, for looking at converted files.
#pragma once

#include <cstdint>
#include <span>

#include "pictures/palette_bytes.h"
#include "rgb_image.h"

namespace picswap::convert {

// Each pixel of the 320 x 200 screen in the colour its palette entry shows on the screen.
[[nodiscard]] RgbImage ScreenAsShown(std::span<const std::uint8_t> screen,
                                     const PaletteTable& palette);

}  // namespace picswap::convert
