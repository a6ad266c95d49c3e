// SPDX-License-Identifier: MIT
// The puzzle's palette and picture files as bytes, and read back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/video_state.h"

namespace picswap::convert {

inline constexpr int kPaletteFileBytes = 255 * 3;
inline constexpr int kPictureFileBytes = 7 + kScreenWidth * kScreenHeight;

// Records for colour indices 1-255: red, green, blue, six bits each. Entry 0 has no record.
[[nodiscard]] std::vector<std::uint8_t> PaletteFileBytes(const std::array<Rgb6, 256>& palette);
// A full-screen picture: marker FD, segment A000, offset 0, length FA00, then the 64,000 pixels.
[[nodiscard]] std::vector<std::uint8_t> PictureFileBytes(std::span<const std::uint8_t> screen);

// The reverse, for looking at converted files: a palette read as the game reads it (missing bytes
// zero) and a picture's pixels (only a full-screen picture; false otherwise).
[[nodiscard]] std::array<Rgb6, 256> ParsePaletteFile(std::span<const std::uint8_t> bytes);
[[nodiscard]] bool ParseFullScreenPicture(std::span<const std::uint8_t> bytes,
                                          std::vector<std::uint8_t>& screen);

}  // namespace picswap::convert
