// SPDX-License-Identifier: MIT
// Screenshots: the 4:3 enlargement, and numbered files that never replace another file.
#include "hosts/sdl/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include "platform/file_errors.h"
#include "support/temp_data_dir.h"

namespace picswap {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

RgbImage Frame(std::uint32_t colour) {
  return RgbImage{320, 200, std::vector<std::uint32_t>(320 * 200, colour)};
}

std::pair<unsigned, unsigned> PngSize(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {0, 0};
  png_image_free(&image);
  return {image.width, image.height};
}

TEST(Screenshot, TheFourByThreeShapeKeepsColumnsSharpAndBlendsOnlyUnevenRows) {
  RgbImage frame = Frame(kBlack);
  for (int x = 0; x < 160; ++x) frame.pixels[x] = kRed;              // row 0: red, then black
  for (int x = 0; x < 320; ++x) frame.pixels[2 * 320 + x] = kWhite;  // row 2 white
  const RgbImage shaped = ResampleByArea(frame, kScreenshotWidth, kScreenshotHeight);
  ASSERT_EQ(shaped.width, 960);
  ASSERT_EQ(shaped.height, 720);
  const auto at = [&](int x, int y) { return shaped.pixels[y * 960 + x]; };
  // Three columns a pixel, exactly: column 159 ends at 479.
  EXPECT_EQ(at(479, 0), kRed);
  EXPECT_EQ(at(480, 0), kBlack);
  // 3.6 rows a pixel: rows 0-2 are pixel row 0 alone, row 3 is 0.6 of it and 0.4 of row 1.
  EXPECT_EQ(at(0, 2), kRed);
  EXPECT_EQ(at(0, 3), 0xFF990000u);  // 255 * 0.6 = 153
  // Row 2 of the frame covers 7.2-10.8: output rows 8 and 9 alone, 7 and 10 in part.
  EXPECT_EQ(at(500, 8), kWhite);
  EXPECT_EQ(at(500, 9), kWhite);
  EXPECT_EQ(at(500, 7), 0xFFCCCCCCu);   // 0.8 white
  EXPECT_EQ(at(500, 10), 0xFFCCCCCCu);  // 0.8 white
  EXPECT_EQ(at(959, 719), kBlack);
}

TEST(Screenshot, NumbersSkipEveryNameInUseAndNeverReplaceAFile) {
  testing::TempDataDir dir;
  dir.Write("picswap-0001.png", "mine");
  dir.Write("picswap-0002-4x3.png", "mine too");
  const auto first = SaveScreenshot(Frame(kWhite), dir.Path());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->raw, dir.File("picswap-0003.png"));
  EXPECT_EQ(first->shaped, dir.File("picswap-0003-4x3.png"));
  EXPECT_EQ(PngSize(first->raw), std::make_pair(320u, 200u));
  EXPECT_EQ(PngSize(first->shaped), std::make_pair(960u, 720u));
  const auto second = SaveScreenshot(Frame(kBlack), dir.Path());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->raw, dir.File("picswap-0004.png"));
  EXPECT_EQ(dir.Read("picswap-0001.png"), "mine");
  EXPECT_EQ(dir.Read("picswap-0002-4x3.png"), "mine too");
  EXPECT_FALSE(std::filesystem::exists(dir.File("picswap-0002.png")));

  EXPECT_FALSE(SaveScreenshot(Frame(kWhite), dir.File("no such directory")).has_value());
}

TEST(Screenshot, ALinkThatLeadsNowhereTakesItsNameAndIsLeftAlone) {
  testing::TempDataDir dir;
  std::filesystem::create_symlink(dir.File("nowhere"), dir.File("picswap-0001.png"));
  const auto saved = SaveScreenshot(Frame(kWhite), dir.Path());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->raw, dir.File("picswap-0002.png"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("picswap-0001.png")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
}

// Someone who can write the directory swaps a link in for the screenshot right after it was
// created: the picture still goes into the file that was created, never through the link.
std::filesystem::path swapDirectory;
int swapSteps = 0;

void SwapInALinkOnceCreated() {
  namespace fs = std::filesystem;
  if (++swapSteps != 2) return;  // the first step creates the file, the second writes it
  fs::rename(swapDirectory / "picswap-0001.png", swapDirectory / "moved.png");
  fs::create_symlink(swapDirectory / "victim", swapDirectory / "picswap-0001.png");
}

TEST(Screenshot, ALinkSwappedInOnceTheFileIsCreatedIsNeverWrittenThrough) {
  testing::TempDataDir dir;
  dir.Write("victim", "the player's file");
  swapDirectory = dir.Path();
  SetFileStepHook(SwapInALinkOnceCreated);
  const auto saved = SaveScreenshot(Frame(kWhite), dir.Path());
  SetFileStepHook(nullptr);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(dir.Read("victim"), "the player's file");
  EXPECT_EQ(PngSize(dir.File("moved.png")), std::make_pair(320u, 200u));
}

}  // namespace
}  // namespace picswap
