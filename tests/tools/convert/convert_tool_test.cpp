// SPDX-License-Identifier: MIT
// picswap-convert run as a player runs it: what it writes and says, its exit status, the pair of
// files replaced together or not at all, temporary files that cannot be redirected.
#include <gtest/gtest.h>
#include <sys/stat.h>

#if PICSWAP_HAVE_CONVERTER

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "disc_photo.h"
#include "photo_files.h"
#include "puzzle_files.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

// Something different everywhere: hues across, light down, a ripple.
int Colourful(int x, int y, int channel) {
  const double u = x / 200.0, v = y / 150.0;
  const double level = channel == 0   ? 0.5 + 0.5 * std::sin(6 * u + 2 * v)
                       : channel == 1 ? 0.2 + 0.7 * v
                                      : 0.5 + 0.4 * std::cos(9 * u * v + 20 * u);
  return static_cast<int>(std::clamp(level, 0.0, 1.0) * 255);
}

class ConvertToolTest : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string error;
  };
  Outcome Run(const std::string& arguments) {
    const std::string command = std::string(PICSWAP_CONVERT_EXECUTABLE) + " " + arguments + " >" +
                                dir.File("stdout.txt").string() + " 2>" +
                                dir.File("stderr.txt").string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("stdout.txt"),
            dir.Read("stderr.txt")};
  }
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path Photo() {
    const fs::path png = dir.File("photo.png");
    EXPECT_TRUE(WritePng(png, 200, 150, {}, Colourful));
    return png;
  }
  // Names in the folder that are neither the two files nor the test's own.
  std::set<std::string> Leftovers(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".part") != std::string::npos || name.find(".old") != std::string::npos) {
        names.insert(name);
      }
    }
    return names;
  }
  TempDataDir dir;
};

TEST_F(ConvertToolTest, APngBecomesAFullScreenPictureWith112DistinctSamples) {
  const std::string png = Photo().string();
  for (const char* dither : {"", " --dither"}) {
    SCOPED_TRACE(dither);
    fs::create_directories(dir.Path() / "out");
    ASSERT_EQ(Run(png + " --out " + (dir.Path() / "out").string() + dither).status, 0);

    const std::string palette = Bytes(dir.Path() / "out" / "RIREZ.pal");
    const std::string picture = Bytes(dir.Path() / "out" / "RIREZ.grh");
    ASSERT_EQ(palette.size(), 765U);
    ASSERT_EQ(picture.size(), 64007U);
    EXPECT_EQ(picture.substr(0, 7), std::string("\xFD\x00\xA0\x00\x00\x00\xFA", 7));
    EXPECT_EQ(palette[3 * 249], 49) << "the prompt colour keeps the game's levels";
    for (const char level : palette) ASSERT_LT(static_cast<unsigned char>(level), 64);

    const auto pixel = [&](int x, int y) {
      return static_cast<unsigned char>(picture[7 + y * 320 + x]);
    };
    std::set<int> samples;
    for (int c = 0; c < 14; ++c) {
      for (int r = 0; r < 8; ++r) samples.insert(pixel(22 + 20 * c, 22 + 20 * r));
    }
    EXPECT_EQ(samples.size(), 112U);
    for (int y = 20; y <= 180; ++y) {
      for (int x = 20; x <= 300; ++x) {
        ASSERT_NE(pixel(x, y), 0) << "colour 0 is the grid's";
        ASSERT_NE(pixel(x, y), 250) << "colour 250 is the prompts'";
      }
    }
    fs::remove_all(dir.Path() / "out");
  }
}

TEST_F(ConvertToolTest, HelpVersionAndUsageMistakesAnswerAsAUnixToolDoes) {
  struct Case {
    const char* arguments;
    int status;
    const char* out;    // the start of standard output
    const char* error;  // the start of standard error
  };
  const Case cases[] = {
      {"--help", 0, "usage: picswap-convert IMAGE", ""},
      {"photo.png --help", 0, "usage: picswap-convert IMAGE", ""},
      {"--version", 0, "picswap-convert 1.", ""},
      {"", 2, "",
       "picswap-convert: which picture? Name a PNG or JPEG file (see picswap-convert --help)\n"},
      {"a.png --fast", 2, "",
       "picswap-convert: unknown option --fast (see picswap-convert --help)\n"},
      {"a.png b.png", 2, "",
       "picswap-convert: one picture at a time (b.png) (see picswap-convert --help)\n"},
      {"a.png --out", 2, "",
       "picswap-convert: --out needs a directory (see picswap-convert --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = Run(c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_TRUE(outcome.out.starts_with(c.out)) << outcome.out;
    EXPECT_EQ(outcome.error.substr(0, std::string(c.error).size()), c.error);
    if (*c.error == '\0') {
      EXPECT_EQ(outcome.error, "");
    }
  }
}

TEST_F(ConvertToolTest, SaysWhatItWroteAndWritesTheSameFilesEveryTime) {
  const fs::path jpeg = dir.File("photo.jpg");
  ASSERT_TRUE(WriteJpeg(jpeg, 300, 200, {}, Colourful));
  // A palette shorter than its pixels' indices: the earlier decoder filled the missing colours
  // from uninitialised memory, different on every run.
  const fs::path shortPalette = dir.File("short-palette.png");
  ASSERT_TRUE(WritePng(shortPalette, 64, 64, Png(PNG_COLOR_TYPE_PALETTE, 8, {{9, 99, 199}}),
                       [](int x, int y, int) { return (x * 7 + y * 13) % 256; }));
  for (const fs::path& photo : {Photo(), jpeg, shortPalette}) {
    SCOPED_TRACE(photo);
    std::string files[2];
    for (std::string& both : files) {
      const Outcome outcome = Run(photo.string() + " --out " + dir.Path().string());
      ASSERT_EQ(outcome.status, 0) << outcome.error;
      EXPECT_TRUE(outcome.out.starts_with("picswap-convert: wrote " +
                                          dir.File("RIREZ.pal").string() + " and " +
                                          dir.File("RIREZ.grh").string() + " ("));
      EXPECT_TRUE(outcome.out.ends_with(" colours)\n")) << outcome.out;
      both = Bytes(dir.File("RIREZ.pal")) + Bytes(dir.File("RIREZ.grh"));
    }
    EXPECT_EQ(files[0], files[1]);
  }
}

TEST_F(ConvertToolTest, EveryFailureIsOneLineNamingTheFileAndWritesNothing) {
  dir.Write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\x42'));
  dir.Write("empty.jpg", "");
  dir.Write("a-file", "x");
  // A pipe with no writer: refused at once, never waited on.
  ASSERT_EQ(::mkfifo(dir.File("pipe.png").c_str(), 0600), 0);
  const std::string good = Photo().string();
  const std::string here = dir.Path().string();
  // Root may write anywhere the permissions forbid; the kernel's own folder refuses everyone.
  fs::create_directories(dir.File("locked"));
  fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string locked = geteuid() == 0 ? "/sys" : dir.File("locked").string();
  struct Case {
    std::string arguments;
    std::string named;  // the file or folder the message names
    std::string reason;
  };
  const Case cases[] = {
      {here + "/broken.png --out " + here, here + "/broken.png", "the PNG file is cut off"},
      {here + "/empty.jpg --out " + here, here + "/empty.jpg", "the file is empty"},
      {here + "/absent.png --out " + here, here + "/absent.png", "No such file or directory"},
      {here + " --out " + here, here, "not a regular file"},
      {here + "/pipe.png --out " + here, here + "/pipe.png", "not a regular file"},
      {good + " --out " + here + "/missing", here + "/missing", "no such directory"},
      {good + " --out " + here + "/a-file", here + "/a-file", "not a directory"},
      {good + " --out " + locked, locked, "cannot create a file there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = Run(c.arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(outcome.error.starts_with("picswap-convert: " + c.named + ": " + c.reason))
        << outcome.error;
    EXPECT_EQ(std::count(outcome.error.begin(), outcome.error.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(dir.File("RIREZ.pal")));
    EXPECT_FALSE(fs::exists(dir.File("RIREZ.grh")));
    EXPECT_EQ(Leftovers(dir.Path()), std::set<std::string>{});
  }
  fs::permissions(dir.File("locked"), fs::perms::owner_all);
}

// When RIREZ.grh cannot be replaced after RIREZ.pal was, the earlier tool left a new palette
// with the old picture.
TEST_F(ConvertToolTest, WhenOneFileCannotBeReplacedTheOldPairStays) {
  dir.Write("RIREZ.pal", "the old palette");
  // A folder that is not empty cannot be renamed over.
  fs::create_directories(dir.File("RIREZ.grh") / "inside");
  const Outcome outcome = Run(Photo().string() + " --out " + dir.Path().string());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(outcome.error.starts_with("picswap-convert: " + dir.File("RIREZ.grh").string() +
                                        ": cannot replace it"))
      << outcome.error;
  EXPECT_EQ(dir.Read("RIREZ.pal"), "the old palette");
  EXPECT_TRUE(fs::is_directory(dir.File("RIREZ.grh") / "inside"));
  EXPECT_EQ(Leftovers(dir.Path()), std::set<std::string>{});

  // With no old palette at all, none is left behind either.
  fs::remove(dir.File("RIREZ.pal"));
  EXPECT_EQ(Run(Photo().string() + " --out " + dir.Path().string()).status, 1);
  EXPECT_FALSE(fs::exists(dir.File("RIREZ.pal")));
}

// The tool fits the photo to the shape the screen is shown in, as the core does for the page.
TEST_F(ConvertToolTest, ACircleInThePhotoStaysRoundOnTheScreen) {
  const int side = 600;
  const fs::path png = dir.File("disc.png");
  ASSERT_TRUE(WritePng(png, side, side, {},
                       [&](int x, int y, int) { return InDisc(x, y, side, 150) ? 0 : 255; }));
  struct Case {
    const char* option;
    double shownHeight;  // how tall one pixel is seen, as a multiple of its width
  };
  for (const Case& c : {Case{"", 1.2}, Case{" --square-pixels", 1.0}}) {
    SCOPED_TRACE(c.option);
    ASSERT_EQ(Run(png.string() + " --out " + dir.Path().string() + c.option).status, 0);
    const Extent disc = DarkExtent(dir.Read("RIREZ.pal"), dir.Read("RIREZ.grh"));
    EXPECT_NEAR(disc.width, 281 / 2.0, 2) << "half the photo's width, which fills the board's";
    EXPECT_NEAR(disc.height * c.shownHeight, disc.width, 2) << "round as seen";
  }
}

// A symbolic link planted under the temporary file's name (the earlier tool's was predictable)
// is neither written through nor renamed into place.
TEST_F(ConvertToolTest, TemporaryFilesAreNeverOpenedThroughALink) {
  dir.Write("outside", "not the converter's");
  const std::string suffix = std::to_string(getpid());
  fs::create_symlink(dir.File("outside"), dir.File("RIREZ.pal.part" + suffix));
  fs::create_symlink(dir.File("outside"), dir.File("RIREZ.grh.part" + suffix));
  ASSERT_EQ(convert::WriteAll(dir.Path(), {{"RIREZ.pal", {1, 2, 3}}, {"RIREZ.grh", {4, 5}}}), "");
  EXPECT_EQ(dir.Read("outside"), "not the converter's");
  EXPECT_FALSE(fs::is_symlink(dir.File("RIREZ.pal")));
  EXPECT_EQ(dir.Read("RIREZ.pal"), "\x01\x02\x03");
  EXPECT_EQ(dir.Read("RIREZ.grh"), "\x04\x05");
}

}  // namespace
}  // namespace picswap::testing

#else
TEST(ConvertToolTest, NeedsTheConverter) { GTEST_SKIP() << "picswap-convert is not built"; }
#endif
