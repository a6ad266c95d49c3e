// SPDX-License-Identifier: MIT
// Writes an enlarged PNG of a picture, for looking at the generator's work.
#include "preview_png.h"

#include <png.h>

#include <stdexcept>
#include <vector>

#include "board/board_geometry.h"
#include "platform/video_state.h"

namespace picswap::picgen {

void WritePreviewPng(const std::filesystem::path& path, const IndexedImage& image,
                     const PaletteEntries& palette, int scale, GridOverlay grid) {
  // At kPreviewScale 3 this gives 960 × 600 pixels, and three bytes per pixel are reserved up
  // front.
  const int width = IndexedImage::kWidth * scale;
  const int height = IndexedImage::kHeight * scale;
  std::vector<png_byte> bytes;
  bytes.reserve(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each output pixel maps back to its source pixel, so the grid test and the colour lookup
      // both run in source coordinates. Every source pixel becomes a solid scale × scale block.
      const int px = x / scale;
      const int py = y / scale;
      const bool black = grid == GridOverlay::Board && OnBoardGrid(px, py);
      const Rgb colour = black ? Rgb{} : palette[image.Get(px, py)];
      // Each channel passes through ExpandLevel before it is stored as a PNG byte.
      bytes.insert(bytes.end(),
                   {ExpandLevel(colour.red), ExpandLevel(colour.green), ExpandLevel(colour.blue)});
    }
  }
  // The simplified libpng writer needs only the version, size and format here. Rows are width × 3
  // bytes apart, no 8-bit conversion is asked for, and no colour map is used.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), width * 3, nullptr) != 0;
  // The image is freed before the result is tested, so its resources are released on failure too.
  png_image_free(&png);
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picswap::picgen
