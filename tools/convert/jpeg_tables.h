// SPDX-License-Identifier: MIT
// A check of a JPEG file's Huffman tables before the decoder sees them.
#pragma once

#include <cstdint>
#include <span>

namespace picswap::convert {

// False when a JPEG file (FF D8 after any FF bytes) holds a Huffman table whose code counts add
// up to more than 256 symbols, or has a scan that decodes with a Huffman table no DHT segment
// before it defined. Debian's stb_image 2.27 builds the first kind without checking the sum and
// writes past its arrays, and reads the second kind from memory it never set up; a good file
// has neither. The markers are walked the way the decoder walks them: bytes between segments
// skipped up to the next FF, fill bytes FF skipped, the entropy-coded data of a scan stepped
// over byte by byte, up to the end of the image (FF D9). True for anything that is not a JPEG.
[[nodiscard]] bool JpegHuffmanTablesSound(std::span<const std::uint8_t> bytes);

}  // namespace picswap::convert
