// SPDX-License-Identifier: MIT
// The remembered window settings: where they live, what is read back, and whole writes.
#include "hosts/sdl/window_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/temp_data_dir.h"

namespace picswap {
namespace {

TEST(WindowSettings, WrittenSettingsAreReadBackAndTheDirectoryIsMade) {
  testing::TempDataDir dir;
  const auto file = dir.Path() / "config" / "picswap" / "window.conf";
  const WindowSettings settings{1280, 960, true, 75};
  ASSERT_TRUE(WriteWindowSettings(file, settings));
  EXPECT_EQ(ReadWindowSettings(file), settings);
  // Written again: replaced whole, and no temporary file is left beside it.
  ASSERT_TRUE(WriteWindowSettings(file, WindowSettings{640, 480, false, {}}));
  EXPECT_EQ(ReadWindowSettings(file), (WindowSettings{640, 480, false, {}}));
  int files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(file.parent_path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(WindowSettings, BadOrMissingValuesAreLeftUnknown) {
  testing::TempDataDir dir;
  struct Case {
    const char* text;
    WindowSettings expected;
  };
  const Case cases[] = {
      {"", {}},
      {"width 800\nheight 600\nfullscreen 0\n", {800, 600, false, {}}},
      {"width 800\n", {}},                                          // half a size is none
      {"width 99999\nheight 600\n", {}},                            // out of range
      {"width 100\nheight 600\nfullscreen 1\n", {0, 0, true, {}}},  // too small
      {"width -800\nheight 600\n", {}},
      {"width 800 600\nheight 600\nfullscreen yes\n", {}},
      {"colour blue\nwidth 1024\nheight 768\n", {1024, 768, false, {}}},
      {"volume 0\n", {0, 0, false, 0}},
      {"volume 100\n", {0, 0, false, 100}},
      {"volume 101\n", {}},
      {"volume -1\n", {}},
  };
  for (const Case& c : cases) {
    dir.Write("window.conf", c.text);
    EXPECT_EQ(ReadWindowSettings(dir.File("window.conf")), c.expected) << c.text;
  }
  EXPECT_EQ(ReadWindowSettings(dir.File("missing.conf")), WindowSettings{});
}

// A settings file is a regular file of a few lines: a device, a pipe without a writer or a file of
// megabytes in its place is no settings file, read without waiting and without growing.
TEST(WindowSettings, ADeviceAPipeOrAHugeFileIsNoSettingsFile) {
  testing::TempDataDir dir;
  const auto file = dir.File("window.conf");
  const std::string valid = "width 800\nheight 600\n";
  for (const char* what : {"/dev/zero", "pipe", "huge"}) {
    std::filesystem::remove(file);
    const std::string kind = what;
    if (kind == "pipe") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else if (kind == "huge") {
      dir.Write("window.conf", valid);
      ASSERT_EQ(::truncate(file.c_str(), 1LL << 30), 0);
    } else {
      std::filesystem::create_symlink(what, file);
    }
    EXPECT_EQ(ReadWindowSettings(file), WindowSettings{}) << what;
  }
}

TEST(WindowSettings, ALinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
  testing::TempDataDir dir;
  const auto file = dir.Path() / "window.conf";
  dir.Write("outside.txt", "keep me");
  const auto temporary = dir.Path() / ("window.conf." + std::to_string(getpid()) + ".tmp");
  std::filesystem::create_symlink(dir.File("outside.txt"), temporary);
  ASSERT_TRUE(WriteWindowSettings(file, WindowSettings{800, 600, false, 40}));
  EXPECT_EQ(dir.Read("outside.txt"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadWindowSettings(file), (WindowSettings{800, 600, false, 40}));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
}

TEST(WindowSettings, TheFileLivesInTheUsersConfigurationDirectory) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = oldConfig ? oldConfig : "";
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(WindowSettingsFile(), std::filesystem::path("/somewhere/config/picswap/window.conf"));
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/home/player", 1);
  EXPECT_EQ(WindowSettingsFile(),
            std::filesystem::path(getenv("HOME")) / ".config" / "picswap" / "window.conf");
  if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

}  // namespace
}  // namespace picswap
