// SPDX-License-Identifier: MIT
// The chunky, rounded capitals of the title picture, built as a mask from coarse cell drawings.
#pragma once

#include <string_view>

#include "indexed_image.h"

namespace picswap::picgen {

constexpr int kBigLetterRows = 10;

// Adds `text` to `mask` with its top-left at (left, top), each drawing cell `cell` pixels square,
// one cell between letters, outer corners rounded off. Returns the width drawn in pixels.
int AddBigText(Mask& mask, std::string_view text, int left, int top, int cell);

// The width `text` would take.
int BigTextWidth(std::string_view text, int cell);

}  // namespace picswap::picgen
