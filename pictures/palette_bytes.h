// SPDX-License-Identifier: MIT
// Palette files as bytes: 3-byte records of red, green and blue for colour indices 1-255.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/video_state.h"

namespace picswap {

// The 256 red, green, blue entries read from a palette file; entry 0 is never loaded.
using PaletteTable = std::array<Rgb6, 256>;

// Records 1-255, three bytes each; colour 0 has no record, and nothing comes after the last.
inline constexpr std::size_t kPaletteFileBytes = 255 * 3;

// The palette file of entries 1-255: the low six bits of each level.
[[nodiscard]] std::vector<std::uint8_t> EncodePaletteFile(const PaletteTable& table);
// The entries a palette file gives colours 1-255, as its bytes stand (the registers take their
// low six bits). Bytes past the end of a short file read as zero; bytes past the last record are
// not read. Entry 0 comes back black.
[[nodiscard]] PaletteTable DecodePaletteFile(std::span<const std::uint8_t> bytes);

}  // namespace picswap
