// SPDX-License-Identifier: MIT
// Writes an enlarged PNG of a picture, for looking at the generator's work.
#pragma once

#include <filesystem>

#include "indexed_image.h"
#include "palette_builder.h"

namespace picswap::picgen {

enum class GridOverlay { None, Board };

// Each pixel becomes scale x scale; with GridOverlay::Board the board's black grid is drawn over
// the picture as the game draws it at a puzzle's start.
void WritePreviewPng(const std::filesystem::path& path, const IndexedImage& image,
                     const PaletteEntries& palette, int scale, GridOverlay grid);

}  // namespace picswap::picgen
