// SPDX-License-Identifier: MIT
// A screen of colour indices in the colours the player sees, for looking at converted files.
#include "screen_as_shown.h"

namespace picswap::convert {

RgbImage ScreenAsShown(std::span<const std::uint8_t> screen, const PaletteTable& palette) {
  RgbImage image(kScreenWidth, kScreenHeight);
  for (std::size_t i = 0; i < image.pixels.size() && i < screen.size(); ++i) {
    const Rgb6& entry = palette[screen[i]];
    image.pixels[i] =
        Rgb8{ExpandLevel(entry.red), ExpandLevel(entry.green), ExpandLevel(entry.blue)};
  }
  return image;
}

}  // namespace picswap::convert
