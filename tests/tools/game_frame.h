// SPDX-License-Identifier: MIT
// What the player sees of a palette file and a picture file: both loaded by the game and drawn by
// the frame renderer, for holding the tools' pictures of the screen against.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/common/frame_renderer.h"
#include "pictures/palette_file.h"
#include "pictures/picture_file.h"
#include "platform/pc.h"
#include "support/fake_host.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {

// Records 1-255 whose low six bits go through every level in each channel (the bytes' top bits,
// which the screen ignores, vary too).
inline std::string EveryLevelPalette() {
  std::string bytes;
  for (int index = 1; index <= 255; ++index) {
    bytes += static_cast<char>(index);
    bytes += static_cast<char>(index * 5);
    bytes += static_cast<char>(255 - index);
  }
  return bytes;
}

// A full-screen picture file that uses every colour index.
inline std::string EveryIndexPicture() {
  std::string bytes = {'\xFD', '\x00', '\xA0', '\x00', '\x00', '\x00', '\xFA'};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) bytes += static_cast<char>((x + 3 * y) % 256);
  }
  return bytes;
}

// The frame the game shows once it has loaded the palette and the picture of the puzzle from
// the directory, with the pointer hidden.
inline RgbImage GameFrameOfPuzzleFiles(const std::filesystem::path& directory) {
  FakeHost host;
  Pc pc(host, DataFiles(directory));
  pc.screen.SetScreenMode(ScreenMode::Graphics);
  PaletteTable table{};
  LoadPalette(pc, table, "RIREZ.pal");
  SetColourRegisters(pc, table);
  LoadPicture(pc, "RIREZ.grh");
  return RenderFrame(pc.video, pc.mouseDriver);
}

// The red, green and blue of a frame's 0xAARRGGBB pixel.
struct FrameColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const FrameColour&, const FrameColour&) = default;
};
inline FrameColour ColourOf(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

}  // namespace picswap::testing
