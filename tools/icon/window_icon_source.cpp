// SPDX-License-Identifier: MIT
// The window icon as C++ source: the pixel array behind hosts/common/window_icon.h.
#include "window_icon_source.h"

#include <cstdio>

namespace picswap::icon {
namespace {

constexpr int kWordsPerLine = 8;

std::string Word(const Rgba& p) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X%02X%02X%02X", p.alpha, p.red, p.green, p.blue);
  return text;
}

}  // namespace

std::string WindowIconSource(const RgbaImage& image) {
  std::string source =
      "// SPDX-License-Identifier: MIT\n"
      "// The window icon's pixels, written by picswap-icongen (tools/icon); do not edit.\n"
      "#include \"hosts/common/window_icon.h\"\n"
      "\n"
      "namespace picswap {\n"
      "\n"
      "static_assert(kWindowIconSize == " + std::to_string(image.width) + ");\n"
      "\n"
      "const std::array<std::uint32_t, kWindowIconSize * kWindowIconSize> kWindowIconPixels = {\n";
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    source += i % kWordsPerLine == 0 ? "    " : " ";
    source += Word(image.pixels[i]) + ",";
    if (i % kWordsPerLine == kWordsPerLine - 1 || i + 1 == image.pixels.size()) source += "\n";
  }
  source +=
      "};\n"
      "\n"
      "}  // namespace picswap\n";
  return source;
}

}  // namespace picswap::icon
