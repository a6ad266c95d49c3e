// SPDX-License-Identifier: MIT
// The title picture's lettering: the name in bevelled chrome, the tagline and the key prompt.
#pragma once

#include "indexed_image.h"
#include "title_palette.h"

namespace picswap::picgen {

void DrawTitleLettering(IndexedImage& image, const TitlePalette& colours);

}  // namespace picswap::picgen
