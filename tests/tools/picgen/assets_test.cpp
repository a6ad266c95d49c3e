// SPDX-License-Identifier: MIT
// The shipped pictures: exactly what the picture generator draws, in the game's file formats, and
// a puzzle picture whose squares all sample different colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace picswap {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(PICSWAP_SOURCE_DIR) / "assets";

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator is built beside the game, in the build tree's tools folder.
fs::path GeneratorPath() {
  return fs::path(PICSWAP_EXECUTABLE).parent_path() / "tools" / "picgen" / "picswap-picgen";
}

TEST(Assets, GeneratorRedrawsThemByteForByte) {
  ASSERT_TRUE(fs::exists(GeneratorPath())) << "build the picswap-picgen target first";
  const fs::path output =
      fs::temp_directory_path() / ("picswap-assets-" + std::to_string(::getpid()));
  fs::remove_all(output);
  const std::string command = GeneratorPath().string() + " " + output.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : {"TIT.grh", "tit.pal", "RIREZ.grh", "RIREZ.pal"}) {
    EXPECT_EQ(ReadBytes(output / name), ReadBytes(kAssets / name)) << name;
  }
  fs::remove_all(output);
}

TEST(Assets, PicturesAreFullScreensAtTheDisplayMemory) {
  const std::vector<uint8_t> header = {0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};
  for (const char* name : {"TIT.grh", "RIREZ.grh"}) {
    const std::vector<uint8_t> bytes = ReadBytes(kAssets / name);
    ASSERT_EQ(bytes.size(), 7u + 64000u) << name;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7), header) << name;
  }
}

TEST(Assets, PalettesHold255RecordsOfSixBitLevels) {
  for (const char* name : {"tit.pal", "RIREZ.pal"}) {
    const std::vector<uint8_t> bytes = ReadBytes(kAssets / name);
    ASSERT_EQ(bytes.size(), 765u) << name;
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_LE(bytes[i], 63) << name << " byte " << i;
  }
}

// The game sets register 250 to its prompt colour at every puzzle start; the puzzle's palette
// already holds that colour there, so nothing on the picture changes when it does.
TEST(Assets, PuzzlePaletteAgreesWithThePromptColour) {
  const std::vector<uint8_t> bytes = ReadBytes(kAssets / "RIREZ.pal");
  ASSERT_EQ(bytes.size(), 765u);
  const size_t record = 3 * (250 - 1);
  EXPECT_EQ(bytes[record], 49);
  EXPECT_EQ(bytes[record + 1], 59);
  EXPECT_EQ(bytes[record + 2], 56);
}

// Only the true solution may count as solved: the 112 sample pixels, each square's corner plus
// (2, 2), must all differ, and none may be 0, the colour of a picked square.
TEST(Assets, PuzzleSamplesAreDistinctAndNotBlack) {
  const std::vector<uint8_t> bytes = ReadBytes(kAssets / "RIREZ.grh");
  ASSERT_EQ(bytes.size(), 7u + 64000u);
  std::set<int> seen;
  for (int column = 0; column < 14; ++column) {
    for (int row = 0; row < 8; ++row) {
      const int x = 20 + 20 * column + 2;
      const int y = 20 + 20 * row + 2;
      const int colour = bytes[7 + y * 320 + x];
      EXPECT_NE(colour, 0) << "(" << x << "," << y << ")";
      EXPECT_TRUE(seen.insert(colour).second)
          << "(" << x << "," << y << ") repeats colour " << colour;
    }
  }
}

}  // namespace
}  // namespace picswap
