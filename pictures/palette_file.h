// SPDX-License-Identifier: MIT
// Palette files (3-byte records of red, green, blue for colour indices 1-255) and the block write
// of the palette table into the colour registers.
#pragma once

#include <string_view>

#include "pictures/palette_bytes.h"
#include "platform/pc.h"

namespace picswap {

// Reads records 1-255 of the named palette file into palette table entries 1-255. Missing bytes
// read as zero; a missing file is created empty (or only read when it cannot be created).
void LoadPalette(Pc& pc, PaletteTable& table, std::string_view fileName);
// Writes all 256 palette table entries into the colour registers, the low six bits of each level.
void SetColourRegisters(Pc& pc, const PaletteTable& table);
// The puzzle palette: three tones, "RIREZ.pal" into the registers, waiting keys discarded.
void LoadPuzzlePalette(Pc& pc, PaletteTable& table);

}  // namespace picswap
