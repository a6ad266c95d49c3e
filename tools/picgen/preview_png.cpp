// SPDX-License-Identifier: MIT
// Writes an enlarged PNG of a picture, for looking at the generator's work.
#include "preview_png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace picswap::picgen {
namespace {

bool OnBoardGrid(int x, int y) {
  const bool inside = x >= 20 && x <= 300 && y >= 20 && y <= 180;
  return inside && (x % 20 == 0 || y % 20 == 0);
}

// Six-bit levels spread over eight bits the way the display's converter does: 63 becomes 255.
uint8_t Level8(uint8_t level6) { return static_cast<uint8_t>(((level6 & 63) * 255 + 31) / 63); }

}  // namespace

void WritePreviewPng(const std::filesystem::path& path, const IndexedImage& image,
                     const PaletteEntries& palette, int scale, GridOverlay grid) {
  const int width = IndexedImage::kWidth * scale;
  const int height = IndexedImage::kHeight * scale;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.string().c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG error writing " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < IndexedImage::kHeight; ++y) {
    for (int x = 0; x < IndexedImage::kWidth; ++x) {
      const bool black = grid == GridOverlay::Board && OnBoardGrid(x, y);
      const Rgb colour = black ? Rgb{} : palette[image.Get(x, y)];
      for (int s = 0; s < scale; ++s) {
        png_byte* out = &row[(static_cast<size_t>(x) * scale + s) * 3];
        out[0] = Level8(colour.red);
        out[1] = Level8(colour.green);
        out[2] = Level8(colour.blue);
      }
    }
    for (int s = 0; s < scale; ++s) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace picswap::picgen
