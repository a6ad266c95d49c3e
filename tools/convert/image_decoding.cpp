// SPDX-License-Identifier: MIT
// Decoding a PNG or JPEG file into an RGB image.
#include "image_decoding.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <stb_image.h>

#include "jpeg_tables.h"
#include "png_chunks.h"

namespace picswap::convert {

namespace {

// stb_image reads many more formats, but its decoders for the rarer ones misbehave on malformed
// files (the fuzzer found a PNM header whose numbers overflow); the converter is for PNG and
// JPEG files only, and hands the decoder nothing else.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, bytes.begin())) {
    return true;
  }
  // The JPEG decoder takes its start marker after any number of fill bytes FF.
  const auto start = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0xFF; });
  return start != bytes.begin() && start != bytes.end() && *start == 0xD8;
}

}  // namespace

std::string RefusalBeforeDecoding(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return "the file is empty";
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return "the file is too large";
  if (!IsPngOrJpeg(bytes)) return "not a PNG or JPEG file";
  if (!JpegHuffmanTablesSound(bytes)) return "a broken JPEG file (a bad Huffman table)";
  if (PngFirstImageDataIsEmpty(bytes)) return "a PNG file whose first image data chunk is empty";
  return "";
}

std::string DecodeImage(std::span<const std::uint8_t> bytes, RgbImage& image) {
  if (std::string refusal = RefusalBeforeDecoding(bytes); !refusal.empty()) return refusal;
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The size is checked before decoding, so a hostile header cannot ask for gigabytes.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    return std::string("not a picture this tool can read (") + stbi_failure_reason() + ")";
  }
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most " + std::to_string(kMaxImageSide) + " on a side is accepted";
  }
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 3),
      stbi_image_free);
  if (!pixels) {
    return std::string("the picture cannot be decoded (") + stbi_failure_reason() + ")";
  }
  image = RgbImage(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = Rgb8{pixels.get()[3 * i], pixels.get()[3 * i + 1], pixels.get()[3 * i + 2]};
  }
  return "";
}

}  // namespace picswap::convert
