// SPDX-License-Identifier: MIT
// The puzzle's palette and picture files as bytes, and writing them so that a failure leaves none.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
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

struct OutputFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
// Writes every file under a temporary name in directory, then renames them into place. On a
// failure it removes what it wrote and returns a message; on success it returns "".
[[nodiscard]] std::string WriteAll(const std::filesystem::path& directory,
                                   const std::vector<OutputFile>& files);

// The whole of a regular file, at most maxBytes; "" on success, else a message.
[[nodiscard]] std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::vector<std::uint8_t>& bytes);

}  // namespace picswap::convert
