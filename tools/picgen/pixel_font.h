// SPDX-License-Identifier: MIT
// A small 5 x 7 capital-letter font of our own for the pictures' captions.
#pragma once

#include <functional>
#include <string_view>

namespace picswap::picgen {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Calls `paint` for each set dot of `text` drawn at (left, top) with dots of scale x scale
// pixels and one dot of spacing between letters. `row` is the dot row, 0-6, for gradients.
using DotPainter = std::function<void(int x, int y, int row)>;
void ForEachTextPixel(std::string_view text, int left, int top, int scale, const DotPainter& paint);

// The width in pixels of `text` at `scale`.
int TextWidth(std::string_view text, int scale);

}  // namespace picswap::picgen
