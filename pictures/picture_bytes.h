// SPDX-License-Identifier: MIT
// Picture files as bytes: a 7-byte header (marker, segment, offset, length) and the data that
// belongs at the header's address, a memory image of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/video_state.h"

namespace picswap {

inline constexpr std::size_t kPictureHeaderBytes = 7;

// All multi-byte fields little-endian. The defaults are a full screen at the display memory.
struct PictureHeader {
  std::uint8_t marker = 0xFD;
  std::uint16_t segment = 0xA000;
  std::uint16_t offset = 0;
  std::uint16_t length = kScreenWidth * kScreenHeight;  // 64,000

  // The linear address the data belongs at: segment x 16 + offset.
  [[nodiscard]] std::uint32_t Target() const { return segment * 16U + offset; }
  friend bool operator==(const PictureHeader&, const PictureHeader&) = default;
};

// The display memory of the 320 x 200 mode with 256 colours: one byte a pixel, row by row.
inline constexpr std::uint32_t kDisplayMemoryStart = 0xA0000;
inline constexpr std::size_t kDisplayMemoryBytes = kScreenWidth * kScreenHeight;
inline constexpr std::size_t kFullScreenPictureBytes = kPictureHeaderBytes + kDisplayMemoryBytes;
// The pixels of a whole screen, as the display memory holds them.
using ScreenPixels = std::span<const std::uint8_t, kDisplayMemoryBytes>;

[[nodiscard]] PictureHeader DecodePictureHeader(
    std::span<const std::uint8_t, kPictureHeaderBytes> bytes);
[[nodiscard]] std::array<std::uint8_t, kPictureHeaderBytes> EncodePictureHeader(
    const PictureHeader& header);

// Copies data, which belongs at the linear address target and on, into the screen's pixels (the
// display memory). Bytes addressed outside the display memory are dropped, and the address is not
// wrapped at 1 MiB: the highest address a header can give, FFFF:FFFF plus 65,535 bytes, stays far
// below any address that would wrap round into the display memory.
void PlaceInDisplayMemory(std::uint32_t target, std::span<const std::uint8_t> data,
                          std::span<std::uint8_t, kDisplayMemoryBytes> pixels);

// The picture file of a whole screen: marker FDh, A000:0000, length 64,000, then the pixels.
[[nodiscard]] std::vector<std::uint8_t> EncodeFullScreenPicture(ScreenPixels pixels);
// The pixels of a picture file that holds a whole screen (A000:0000, length 64,000, the data
// complete; the marker and any bytes after the data are not looked at); none for any other file.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> DecodeFullScreenPicture(
    std::span<const std::uint8_t> bytes);

}  // namespace picswap
