// SPDX-License-Identifier: MIT
// Start-up: the board buffers, the score file, the 256-colour mode and the title picture.
#include "app/start_up.h"

#include <cmath>

#include "pictures/palette_file.h"
#include "pictures/picture_file.h"
#include "platform/file_pair.h"
#include "platform/rounding.h"
#include "scores/score_file.h"

namespace picswap {

namespace {

// The byte size of a block image of the board in the 256-colour mode: 8 bits a pixel, one plane,
// and the 4-byte block header.
std::int32_t BoardBlockBytes() {
  const int width = kBoardRight - kBoardLeft + 1;
  const int height = kBoardBottom - kBoardTop + 1;
  const auto bytesPerRow = static_cast<std::int32_t>(std::floor((width * 8.0 + 7.0) / 8.0));
  return 4 + bytesPerRow * 1 * height;
}

// A buffer of 16-bit words with the given highest index, as bytes.
std::vector<std::uint8_t> WordBuffer(std::int64_t lowestIndex, std::int64_t highestIndex) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(highestIndex - lowestIndex + 1) * 2);
}

}  // namespace

void AllocateBoardBuffers(GameState& state) {
  const std::int64_t boardWords = RoundHalfEven(BoardBlockBytes() / 2.0);
  state.sampleTable.assign(kSquareCount + 1, SquareSample{});
  state.solvedImage = WordBuffer(0, boardWords);
  state.boardImage = WordBuffer(0, boardWords);
}

void StartUp(Pc& pc, GameState& state) {
  AllocateBoardBuffers(state);
  // A new palette and picture whose replacement was cut short (the converter killed half-way)
  // are put in place, or the old pair kept, before either is read.
  (void)FinishReplacement(pc.files.Directory());
  CreateScoreFile(pc.files);
  pc.screen.ClearScreen();
  pc.screen.SetScreenMode(ScreenMode::Graphics);
  LoadPalette(pc, state.paletteTable, "tit.pal");
  SetColourRegisters(pc, state.paletteTable);
  LoadPicture(pc, "TIT.grh");
  pc.keyboard.Flush();
  pc.keyboard.WaitForKeyPress();
  pc.screen.ClearScreen();
  // The pointer is kept on the board for the whole run: x 22-290, y 25-175 in pixels.
  pc.mouse.MouseRange(45, 25, 580, 175);
}

}  // namespace picswap
