// SPDX-License-Identifier: MIT
// Fuzzes the converter from any bytes to the puzzle's files: a decoded picture converts into a
// full screen and a palette that the game can load: no pixel of the board in colour 0 or the
// prompt colour, every level six bits, entry 0 black, and files that read back as the same screen
// and palette. Plain and dithered.
#include "image_input.h"
#include "picture_converter.h"
#include "pictures/palette_bytes.h"
#include "pictures/picture_bytes.h"
#include "puzzle_files.h"

namespace picswap::fuzz {

namespace {

using convert::ConvertedPicture;

void CheckConverted(const ConvertedPicture& picture) {
  FUZZ_CHECK(picture.screen.size() == static_cast<std::size_t>(kScreenWidth * kScreenHeight));
  FUZZ_CHECK(picture.palette[0] == Rgb6{});
  FUZZ_CHECK(picture.palette[convert::kPromptColour] == convert::kPromptLevels);
  for (const Rgb6& entry : picture.palette) {
    FUZZ_CHECK(entry.red < 64 && entry.green < 64 && entry.blue < 64);
  }
  FUZZ_CHECK(picture.boardColours >= 1 && picture.boardColours <= convert::kMaxBoardColours);
  for (int y = kBoardTop; y <= kBoardBottom; ++y) {
    for (int x = kBoardLeft; x <= kBoardRight; ++x) {
      const std::uint8_t index = picture.screen[y * kScreenWidth + x];
      FUZZ_CHECK(index != 0 && index != convert::kPromptColour);
    }
  }
  const auto screen = DecodeFullScreenPicture(
      EncodeFullScreenPicture(ScreenPixels(picture.screen.data(), kDisplayMemoryBytes)));
  FUZZ_CHECK(screen && *screen == picture.screen);
  FUZZ_CHECK(DecodePaletteFile(EncodePaletteFile(picture.palette)) == picture.palette);
}

}  // namespace

int FuzzConvertImage(const std::uint8_t* data, std::size_t size) {
  const std::optional<convert::RgbImage> image = DecodeFuzzImage(data, size);
  if (!image) return 0;
  for (const convert::Dither dither : {convert::Dither::None, convert::Dither::FloydSteinberg}) {
    CheckConverted(convert::ConvertBoard(*image, dither));
  }
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzConvertImage)
