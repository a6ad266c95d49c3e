// SPDX-License-Identifier: MIT
// Turns a picture and its palette into the game's picture file and palette file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "indexed_image.h"
#include "palette_builder.h"

namespace picswap::picgen {

// The picture file of the whole screen: marker FDh, segment A000h, offset 0, length 64,000, then
// the screen rows.
std::vector<uint8_t> PictureFileBytes(const IndexedImage& image);

// The palette file: red, green, blue of colour indices 1-255, 765 bytes; index 0 has no record.
std::vector<uint8_t> PaletteFileBytes(const PaletteEntries& palette);

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace picswap::picgen
