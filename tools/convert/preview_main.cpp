// SPDX-License-Identifier: MIT
// picswap-preview: renders a palette and a full-screen picture file to a PNG, to look at them.
#include <png.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "pictures/palette_bytes.h"
#include "pictures/picture_bytes.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "platform/video_state.h"
#include "puzzle_files.h"
#include "screen_as_shown.h"

namespace {

using namespace picswap;
using namespace picswap::convert;

// The board's grid in colour 0, as the puzzle draws it once the picture is loaded.
void DrawGrid(std::vector<std::uint8_t>& screen) {
  // The loops cover only the board rectangle, both edges included, and OnBoardGrid picks the
  // grid-line pixels inside it; the screen holds one index byte per pixel, row by row,
  // kScreenWidth bytes to a row.
  for (int y = kBoardTop; y <= kBoardBottom; ++y) {
    for (int x = kBoardLeft; x <= kBoardRight; ++x) {
      if (OnBoardGrid(x, y)) screen[y * kScreenWidth + x] = 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Three paths are required, and a fourth argument counts only if it is exactly "--grid".
  if (argc < 4) {
    std::fputs("usage: picswap-preview PALETTE PICTURE OUT.png [--grid]\n", stderr);
    return 2;
  }
  std::vector<std::uint8_t> paletteBytes, pictureBytes;
  // Both files are read the same way, each capped at 1 << 20 bytes, and the first failure ends the
  // run with status 1.
  for (const auto& [path, bytes] : {std::pair{argv[1], &paletteBytes}, {argv[2], &pictureBytes}}) {
    const std::string failure = ReadWholeFile(path, 1 << 20, *bytes);
    if (!failure.empty()) {
      std::fprintf(stderr, "picswap-preview: %s\n", failure.c_str());
      return 1;
    }
  }
  std::optional<std::vector<std::uint8_t>> screen = DecodeFullScreenPicture(pictureBytes);
  if (!screen) {
    std::fprintf(stderr, "picswap-preview: %s is no full-screen picture\n", argv[2]);
    return 1;
  }
  // The grid goes onto the colour indices before they are turned into RGB, so it shows in whatever
  // palette entry 0 holds.
  if (argc > 4 && std::string(argv[4]) == "--grid") DrawGrid(*screen);
  const RgbImage shown = ScreenAsShown(*screen, DecodePaletteFile(paletteBytes));
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kScreenWidth;
  png.height = kScreenHeight;
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  std::string encoded;
  // With a null buffer, libpng only reports the encoded size in size; the second call encodes into
  // a string of exactly that size, with rows three bytes per pixel.
  bool written = png_image_write_to_memory(&png, nullptr, &size, 0, shown.pixels.data(),
                                           kScreenWidth * 3, nullptr) != 0;
  if (written) {
    encoded.resize(size);
    written = png_image_write_to_memory(&png, encoded.data(), &size, 0, shown.pixels.data(),
                                        kScreenWidth * 3, nullptr) != 0;
  }
  // Released on every path, whether or not either write succeeded.
  png_image_free(&png);
  // A failure to replace the output file is reported with the same message as a failure to encode.
  try {
    if (written) ReplaceFile(argv[3], encoded);
  } catch (const RunTimeError&) {
    written = false;
  }
  if (!written) {
    std::fprintf(stderr, "picswap-preview: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
