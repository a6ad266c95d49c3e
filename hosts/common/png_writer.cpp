// SPDX-License-Identifier: MIT
// Encodes a rendered frame as a PNG file's bytes.
#include "hosts/common/png_writer.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace picswap {

namespace {

// Drops the alpha byte of each 0xAARRGGBB pixel and keeps red, green and blue, three bytes a
// pixel; 0xFF102030 gives 0x10, 0x20, 0x30.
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

std::optional<std::string> EncodePng(const RgbImage& image) {
  // A 320x200 image needs exactly 64000 pixels; anything else is refused before libpng reads the
  // buffer.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return std::nullopt;
  }
  const std::vector<std::uint8_t> rgb = RgbBytes(image);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  std::optional<std::string> bytes;
  // Rows are packed RGB with no padding, so each row is width * 3 bytes.
  if (png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), image.width * 3, nullptr) !=
      0) {
    bytes.emplace(size, '\0');
    if (png_image_write_to_memory(&png, bytes->data(), &size, 0, rgb.data(), image.width * 3,
                                  nullptr) == 0) {
      bytes.reset();
    } else {
      // The written size replaces the measured one, so the string holds only the encoded bytes.
      bytes->resize(size);
    }
  }
  // Runs whether or not either write succeeded.
  png_image_free(&png);
  return bytes;
}

}  // namespace picswap
