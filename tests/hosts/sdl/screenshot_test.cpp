// SPDX-License-Identifier: MIT
// Screenshots: the 4:3 shape as the window shows it, and numbered files that never replace another
// file.
#include "hosts/sdl/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include "hosts/common/frame_scaler.h"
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

// The pixels of a PNG file written by the screenshot.
RgbImage ReadPng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  RgbImage image;
  if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return image;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr) == 0) return image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  for (std::size_t at = 0; at + 2 < bytes.size(); at += 3) {
    image.pixels.push_back(0xFF000000u | bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2]);
  }
  return image;
}

TEST(Screenshot, TheFourByThreeShapeKeepsColumnsSharpAndBlendsOnlyUnevenRows) {
  testing::TempDataDir dir;
  RgbImage frame = Frame(kBlack);
  for (int x = 0; x < 160; ++x) frame.pixels[x] = kRed;              // row 0: red, then black
  for (int x = 0; x < 320; ++x) frame.pixels[2 * 320 + x] = kWhite;  // row 2 white
  const auto saved = SaveScreenshot(frame, dir.Path());
  ASSERT_TRUE(saved.has_value());
  const RgbImage shaped = ReadPng(saved->shaped);
  ASSERT_EQ(shaped.width, 960);
  ASSERT_EQ(shaped.height, 720);
  // Exactly what the window shows at that size.
  EXPECT_EQ(shaped.pixels, ScaleFrame(ImageRows(frame), 960, 720).pixels);
  const auto at = [&](int x, int y) { return shaped.pixels[y * 960 + x]; };
  // Three columns a pixel, exactly: column 159 ends at 479.
  EXPECT_EQ(at(479, 0), kRed);
  EXPECT_EQ(at(480, 0), kBlack);
  // 3.6 rows a pixel: rows 0-2 show pixel row 0 alone, row 3 falls between rows 0 and 1.
  EXPECT_EQ(at(0, 2), kRed);
  EXPECT_EQ(at(0, 3), 0xFF9B0000u);  // 255 * 156 / 256
  // Row 2 of the frame: output rows 8 and 9 alone, 7 and 10 mostly.
  EXPECT_EQ(at(500, 8), kWhite);
  EXPECT_EQ(at(500, 9), kWhite);
  EXPECT_EQ(at(500, 7), 0xFFD4D4D4u);   // 213 / 256 white
  EXPECT_EQ(at(500, 10), 0xFFD4D4D4u);  // 213 / 256 white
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
