// SPDX-License-Identifier: MIT
// A check of a PNG file's chunks before the decoder sees them.
#pragma once

#include <cstdint>
#include <span>

namespace picswap::convert {

// True when a PNG file's first image data chunk (IDAT) is empty. Debian's stb_image 2.27 then
// copies zero bytes to a buffer it has not allocated yet, a null pointer (undefined behaviour);
// such a file is refused. The chunks are walked the way the decoder walks them, from the
// signature on: length, type, data, checksum. False for anything that is not a PNG file.
[[nodiscard]] bool PngFirstImageDataIsEmpty(std::span<const std::uint8_t> bytes);

}  // namespace picswap::convert
