// SPDX-License-Identifier: MIT
// The game's icon: the committed PNGs and the window's pixel array are exactly what the icon
// generator draws from the shipped puzzle picture, and the array holds the 48-pixel picture.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "hosts/common/window_icon.h"

namespace picswap {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = PICSWAP_SOURCE_DIR;
const int kSizes[] = {32, 48, 64, 128, 192, 256, 512};

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, row by row
};

// The pixels, not the bytes: another zlib may pack the same picture differently.
Decoded DecodePng(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Decoded decoded;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    ADD_FAILURE() << "cannot read " << path;
    return decoded;
  }
  image.format = PNG_FORMAT_RGBA;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  decoded.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
    ADD_FAILURE() << "cannot decode " << path << ": " << image.message;
  }
  return decoded;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path IconFile(const fs::path& folder, int size) {
  return folder / ("picswap-" + std::to_string(size) + ".png");
}

TEST(Icon, GeneratorRedrawsTheCommittedFiles) {
  const fs::path generator = PICSWAP_ICONGEN_EXECUTABLE;
  ASSERT_TRUE(fs::exists(generator)) << "build the picswap-icongen target first";
  const fs::path output = fs::temp_directory_path() / ("picswap-icon-" + std::to_string(::getpid()));
  fs::remove_all(output);
  const std::string command = generator.string() + " " + (kSource / "assets").string() + " " + output.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (int size : kSizes) {
    const Decoded drawn = DecodePng(IconFile(output, size));
    const Decoded committed = DecodePng(IconFile(kSource / "dist" / "icons", size));
    EXPECT_EQ(drawn.width, size);
    EXPECT_EQ(drawn.height, size);
    EXPECT_EQ(committed.width, size);
    EXPECT_EQ(committed.height, size);
    EXPECT_TRUE(drawn.rgba == committed.rgba) << "dist/icons/picswap-" << size << ".png differs";
  }
  EXPECT_EQ(ReadText(output / "window_icon.cpp"), ReadText(kSource / "hosts/common/window_icon.cpp"))
      << "hosts/common/window_icon.cpp differs from the generator's";
  fs::remove_all(output);
}

// A host hands the array to its window as 0xAARRGGBB words; a swapped channel would show here.
TEST(Icon, WindowPixelsAreThe48PixelIcon) {
  const Decoded icon = DecodePng(IconFile(kSource / "dist" / "icons", kWindowIconSize));
  ASSERT_EQ(icon.width, kWindowIconSize);
  ASSERT_EQ(icon.height, kWindowIconSize);
  int clear = 0;
  for (std::size_t i = 0; i < kWindowIconPixels.size(); ++i) {
    const std::uint8_t* p = &icon.rgba[4 * i];
    const std::uint32_t expected = std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 |
                                   std::uint32_t{p[1]} << 8 | p[2];
    ASSERT_EQ(kWindowIconPixels[i], expected) << "pixel " << i % kWindowIconSize << ","
                                              << i / kWindowIconSize;
    if (p[3] == 0) ++clear;
  }
  // The board piece leaves the top-left corner clear and fills the bottom-left one.
  EXPECT_GT(clear, 0);
  EXPECT_EQ(kWindowIconPixels.front() >> 24, 0u);
  EXPECT_EQ(kWindowIconPixels[kWindowIconPixels.size() - kWindowIconSize] >> 24, 0xFFu);
}

}  // namespace
}  // namespace picswap
