// SPDX-License-Identifier: MIT
// Works out which square of the puzzle picture stands where, from the picture file and a dump of
// the screen, by the squares' sample pixels (all different in our puzzle picture).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "board/game_state.h"

namespace picswap::testing {

// Square n = 8c + r (0-111) of column c and row r; its sample point is its corner + (2, 2).
inline int SampleOffset(int n) {
  const int x = kBoardLeft + kSquarePitch * (n / kBoardRows) + 2;
  const int y = kBoardTop + kSquarePitch * (n % kBoardRows) + 2;
  return y * kScreenWidth + x;
}
inline int SquareCentreX(int n) { return kBoardLeft + kSquarePitch * (n / kBoardRows) + 10; }
inline int SquareCentreY(int n) { return kBoardTop + kSquarePitch * (n % kBoardRows) + 10; }

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// For every board place, the number of the square that stands there.
inline std::array<int, kSquareCount> ReadBoard(const std::filesystem::path& puzzlePicture,
                                               const std::filesystem::path& screenDump) {
  const std::vector<std::uint8_t> picture = ReadBytes(puzzlePicture);
  const std::vector<std::uint8_t> screen = ReadBytes(screenDump);
  std::map<int, int> homeOfColour;
  for (int n = 0; n < kSquareCount; ++n) {
    homeOfColour[picture.at(7 + SampleOffset(n))] = n;
  }
  std::array<int, kSquareCount> board{};
  for (int n = 0; n < kSquareCount; ++n) {
    const auto found = homeOfColour.find(screen.at(SampleOffset(n)));
    board[n] = found == homeOfColour.end() ? -1 : found->second;
  }
  return board;
}

}  // namespace picswap::testing
