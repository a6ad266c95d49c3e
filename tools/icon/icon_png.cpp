// SPDX-License-Identifier: MIT
// Writes an icon as an RGBA PNG.
#include "icon_png.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace picswap::icon {

void WriteRgbaPng(const std::filesystem::path& path, const RgbaImage& image) {
  std::vector<png_byte> bytes;
  // Four bytes per pixel are reserved up front, so the inserts below never reallocate.
  bytes.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.At(x, y);
      // Top row first, in red, green, blue, alpha order, the byte layout PNG_FORMAT_RGBA
      // describes.
      bytes.insert(bytes.end(), {p.red, p.green, p.blue, p.alpha});
    }
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const bool written =
      png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), image.width * 4, nullptr) != 0;
  // Freed before the check, so a failed write still releases libpng's state before the throw.
  png_image_free(&png);
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picswap::icon
