// SPDX-License-Identifier: MIT
// The layers of the puzzle picture, drawn back to front, and the layout they share.
#pragma once

#include <vector>

#include "board/board_geometry.h"
#include "indexed_image.h"
#include "puzzle_palette.h"

namespace picswap::picgen {

// The board the game cuts into squares (board/board_geometry.h): the picture fills it and the
// frame surrounds it.
constexpr int kLakeLevel = 116;  // the far shore line where mirror images begin
constexpr int kSunX = 222;
constexpr int kSunY = 54;

// The top row of the near ground (meadow and shores) in each column 0 .. 319; the lake lies
// between kLakeLevel and this line.
std::vector<int> GroundTops();

// Sky, sun, clouds, the balloon and birds.
void DrawSky(IndexedImage& image, const PuzzlePalette& colours);
// Snowy mountains and the wooded hills in front of them.
void DrawMountains(IndexedImage& image, const PuzzlePalette& colours);
// The lake mirroring everything above its level, with ripples and the sun's glitter.
void DrawLake(IndexedImage& image, const PuzzlePalette& colours);
// Meadow, path, flowers and stones.
void DrawGround(IndexedImage& image, const PuzzlePalette& colours);
// Cottage, trees, fence and the sailing boat.
void DrawFeatures(IndexedImage& image, const PuzzlePalette& colours);
// The carved wooden frame with its gilt lip and name plate, outside the board.
void DrawFrame(IndexedImage& image, const PuzzlePalette& colours);

}  // namespace picswap::picgen
