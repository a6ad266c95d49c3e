// SPDX-License-Identifier: MIT
// The title picture: the name in chrome letters over a synthwave sunset.
#include "scene.h"
#include "title_backdrop.h"
#include "title_lettering.h"
#include "title_palette.h"

namespace picswap::picgen {

Scene DrawTitleScene() {
  Scene scene;
  const TitlePalette colours = BuildTitlePalette(scene.palette);
  DrawTitleBackdrop(scene.image, colours);
  DrawTitleLettering(scene.image, colours);
  return scene;
}

}  // namespace picswap::picgen
