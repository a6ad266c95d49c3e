// SPDX-License-Identifier: MIT
// Saves a rendered frame as a PNG file.
#include "hosts/common/png_writer.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace picswap {

namespace {

std::vector<std::uint8_t> RgbBytes(const RgbImage& image) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (const std::uint32_t argb : image.pixels) {
    bytes.push_back(static_cast<std::uint8_t>(argb >> 16));
    bytes.push_back(static_cast<std::uint8_t>(argb >> 8));
    bytes.push_back(static_cast<std::uint8_t>(argb));
  }
  return bytes;
}

}  // namespace

bool WritePng(const RgbImage& image, const std::filesystem::path& file) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return false;
  }
  const std::vector<std::uint8_t> bytes = RgbBytes(image);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&png, file.c_str(), 0, bytes.data(),
                                               image.width * 3, nullptr) != 0;
  png_image_free(&png);
  return written;
}

}  // namespace picswap
