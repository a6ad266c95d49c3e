// SPDX-License-Identifier: MIT
// A finished picture: its screen image and the palette it is drawn for.
#pragma once

#include "indexed_image.h"
#include "palette_builder.h"

namespace picswap::picgen {

struct Scene {
  IndexedImage image;
  PaletteBuilder palette;
};

// The title picture: the name in chrome letters over a synthwave sunset.
Scene DrawTitleScene();

// The puzzle picture: a lake landscape in a carved wooden frame.
Scene DrawPuzzleScene();

}  // namespace picswap::picgen
