// SPDX-License-Identifier: MIT
// Picture files: a 7-byte header (marker, segment, offset, length) and a memory image of the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pc.h"

namespace picswap {

struct PictureHeader {
  std::uint8_t marker = 0xFD;
  std::uint16_t segment = 0xA000;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;
};
inline constexpr int kPictureHeaderBytes = 7;

// Loads the named picture file onto the screen at the address its header gives.
void LoadPicture(Pc& pc, std::string_view fileName);

}  // namespace picswap
