// SPDX-License-Identifier: MIT
// The puzzle picture: a lake landscape in a carved wooden frame.
#include "puzzle_palette.h"
#include "puzzle_parts.h"
#include "sample_points.h"
#include "scene.h"

namespace picswap::picgen {
namespace {

// A square whose sample colour repeats another's gets the nearest free colour at that one pixel;
// further than this many levels away would show, so the picture is redrawn differently instead.
constexpr int kMaxSampleShift = 8;

}  // namespace

Scene DrawPuzzleScene() {
  Scene scene;
  const PuzzlePalette colours = BuildPuzzlePalette(scene.palette);
  DrawSky(scene.image, colours);
  DrawMountains(scene.image, colours);
  DrawLake(scene.image, colours);
  DrawGround(scene.image, colours);
  DrawFeatures(scene.image, colours);
  DrawFrame(scene.image, colours);
  SeparateSampleColours(scene.image, scene.palette, kMaxSampleShift);
  return scene;
}

}  // namespace picswap::picgen
