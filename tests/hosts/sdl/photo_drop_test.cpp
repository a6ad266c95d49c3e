// SPDX-License-Identifier: MIT
// A player's photo as the next puzzle: a file dropped on the window reaches the photo handler,
// which converts it on a worker thread and writes the pair at a poll point, or leaves the pair
// byte for byte when the file is refused; picswap --photo does the same before the first puzzle,
// and the window's first board then shows the photo as the headless host shows those files.
#include "hosts/sdl/photo_drop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "hosts/common/png_writer.h"
#include "hosts/sdl/script_bridge.h"
#include "hosts/sdl/window_input.h"
#include "support/headless_session.h"
#include "support/temp_data_dir.h"
#include "support/window_process.h"

namespace picswap::testing {
namespace {

// A photo of width x height pixels in colours that change across it, as a PNG file's bytes.
std::string PhotoPng(int width, int height, std::uint32_t tint = 0) {
  picswap::RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t red = static_cast<std::uint32_t>(x * 255 / width);
      const std::uint32_t green = static_cast<std::uint32_t>(y * 255 / height);
      image.pixels.push_back((0xFFu << 24 | red << 16 | green << 8 | 0x40) ^ tint);
    }
  }
  return EncodePng(image).value();
}

// The pair as the converter makes it from the photo, in a directory of its own.
std::pair<std::string, std::string> ConvertedPair(const std::filesystem::path& photo,
                                                  bool squarePixels) {
  TempDataDir dir;
  EXPECT_TRUE(TakePhoto(photo, squarePixels, dir.Path()).taken);
  return {dir.Read("RIREZ.pal"), dir.Read("RIREZ.grh")};
}

// The time of day the boards are scrambled at.
constexpr const char* kClock = "09:15:02.40";

// Polls the handler as the window does until the worker's photo is collected.
PhotoOutcome CollectWhenDone(PhotoDrop& drop) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < giveUp) {
    if (std::optional<PhotoOutcome> outcome = drop.Collect()) {
      return *outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "the photo was never collected";
  return {};
}

TEST(PhotoDrop, ADroppedPhotoBecomesThePairInTheWindowsShape) {
  for (const bool squarePixels : {false, true}) {
    TempDataDir dir(TempDataDir::Contents::ShippedPictures);
    dir.Write("photo.png", PhotoPng(300, 200));
    const auto shipped = std::make_pair(dir.Read("RIREZ.pal"), dir.Read("RIREZ.grh"));
    PhotoDrop drop(dir.Path(), squarePixels);
    drop.Start(dir.File("photo.png"));
    const PhotoOutcome outcome = CollectWhenDone(drop);
    EXPECT_TRUE(outcome.taken) << outcome.message;
    EXPECT_EQ(outcome.message, "the next puzzle uses the photo");
    const auto written = std::make_pair(dir.Read("RIREZ.pal"), dir.Read("RIREZ.grh"));
    EXPECT_TRUE(written == ConvertedPair(dir.File("photo.png"), squarePixels));
    EXPECT_FALSE(written == shipped);
    EXPECT_FALSE(written == ConvertedPair(dir.File("photo.png"), !squarePixels))
        << "the pixel shape makes no difference";
    EXPECT_FALSE(drop.Busy());
    EXPECT_FALSE(drop.Collect());
  }
}

TEST(PhotoDrop, ARefusedFileLeavesThePairByteForByteAndSaysWhy) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  const std::string png = PhotoPng(300, 200);
  const Case cases[] = {
      {"notes.txt", "a shopping list\n", "not a PNG or JPEG file"},
      {"empty.png", "", "the file is empty"},
      {"cut.png", png.substr(0, png.size() / 2), "the PNG file is cut off"},
      {"missing.png", "", "No such file or directory"},
  };
  for (const Case& c : cases) {
    TempDataDir dir(TempDataDir::Contents::ShippedPictures);
    if (std::string(c.name) != "missing.png") dir.Write(c.name, c.bytes);
    const std::string palette = dir.Read("RIREZ.pal");
    const std::string picture = dir.Read("RIREZ.grh");
    PhotoDrop drop(dir.Path(), false);
    drop.Start(dir.File(c.name));
    const PhotoOutcome outcome = CollectWhenDone(drop);
    EXPECT_FALSE(outcome.taken) << c.name;
    EXPECT_EQ(outcome.message.rfind(std::string(c.name) + " refused: ", 0), 0u) << outcome.message;
    EXPECT_NE(outcome.message.find(c.why), std::string::npos) << c.name << ": " << outcome.message;
    EXPECT_EQ(dir.Read("RIREZ.pal"), palette) << c.name;
    EXPECT_EQ(dir.Read("RIREZ.grh"), picture) << c.name;
  }
}

TEST(PhotoDrop, APhotoDroppedWhileAnotherConvertsTakesItsPlace) {
  TempDataDir dir(TempDataDir::Contents::ShippedPictures);
  dir.Write("first.png", PhotoPng(2000, 1500));
  dir.Write("second.png", PhotoPng(300, 200, 0x00FFFF00));
  PhotoDrop drop(dir.Path(), false);
  drop.Start(dir.File("first.png"));
  drop.Start(dir.File("second.png"));
  EXPECT_TRUE(CollectWhenDone(drop).taken);
  EXPECT_FALSE(drop.Busy());
  EXPECT_TRUE(std::make_pair(dir.Read("RIREZ.pal"), dir.Read("RIREZ.grh")) ==
              ConvertedPair(dir.File("second.png"), false));
}

// The frames of a game that reaches the first board, shows it solved (the cheat key), leaves it
// and starts the next puzzle; between the first two a photo is dropped when one is given.
std::vector<std::string> BoardFrames(const TempDataDir& dir,
                                     const std::optional<std::filesystem::path>& photo) {
  HeadlessSession session(dir.Path());
  const auto frame = [&](const std::string& name) {
    session.Command("settle");
    session.Command("png " + dir.File(name).string());
    return dir.Read(name);
  };
  const auto startPuzzle = [&] {
    session.Command("key Enter");
    session.Command(std::string("clock ") + kClock);
  };
  session.Command("settle");
  session.Command("key Space");
  session.Command("settle");
  startPuzzle();
  std::vector<std::string> frames = {frame("board.png")};
  if (photo) {
    PhotoDrop drop(dir.Path(), false);
    drop.Start(*photo);
    EXPECT_TRUE(CollectWhenDone(drop).taken);
  }
  session.Command("key c");
  frames.push_back(frame("solved.png"));
  session.Command("key Space");
  session.Command("key Escape");
  session.Command("settle");
  session.Command("key y");
  session.Command("settle");
  startPuzzle();
  frames.push_back(frame("next.png"));
  return frames;
}

TEST(PhotoDrop, APhotoDroppedDuringAPuzzleWaitsForTheNextPuzzle) {
  TempDataDir plain(TempDataDir::Contents::ShippedPictures);
  TempDataDir dropped(TempDataDir::Contents::ShippedPictures);
  dropped.Write("photo.png", PhotoPng(640, 480));
  const std::vector<std::string> before = BoardFrames(plain, std::nullopt);
  const std::vector<std::string> after = BoardFrames(dropped, dropped.File("photo.png"));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_TRUE(after[0] == before[0]);
  EXPECT_TRUE(after[1] == before[1]) << "the running puzzle's picture changed";
  EXPECT_FALSE(after[2] == before[2]) << "the next puzzle is not the photo";
  // The next puzzle is the board of a game that had the photo's files from its start.
  TempDataDir converted(TempDataDir::Contents::ShippedPictures);
  ASSERT_TRUE(TakePhoto(dropped.File("photo.png"), false, converted.Path()).taken);
  EXPECT_TRUE(after[2] == BoardFrames(converted, std::nullopt)[2]);
}

// The window's input hands a dropped file's name to the host.
class DropRecorder final : public InputActions {
 public:
  void TakeScreenshot() override {}
  void ToggleFullScreen() override {}
  void RedrawWindow() override {}
  void InputArrived() override {}
  void PhotoDropped(const char* file) override { dropped.emplace_back(file); }
  std::vector<std::string> dropped;
};

TEST(PhotoDrop, TheDropEventReachesTheHostWithTheFilesName) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  ScriptBridge bridge(nullptr, nullptr, std::nullopt);
  DropRecorder recorder;
  WindowInput input(bridge, recorder);
  const char* name = "/home/player/Pictures/holiday photo.jpg";
  SDL_Event event{};
  event.type = SDL_DROPFILE;
  event.drop.file = SDL_strdup(name);  // SDL's own drops are SDL's copies, freed by the taker
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  input.TakeEvents();
  EXPECT_EQ(recorder.dropped, std::vector<std::string>{name});
  SDL_Quit();
}

// From the title to the scrambled board at the pinned clock, and the board saved as frame.png.
std::string HeadlessFrame(const TempDataDir& dir) {
  {
    HeadlessSession session(dir.Path());
    for (const char* line : {"settle", "key Space", "settle", "key Enter"}) {
      session.Command(line);
    }
    session.Command(std::string("clock ") + kClock);
    session.Command("settle");
    session.Command("png " + dir.File("frame.png").string());
  }
  return dir.Read("frame.png");
}

// The window run with --photo; its exit status, and its first board in frame.png.
int RunWindowWithPhoto(const TempDataDir& dir, const std::filesystem::path& photo) {
  dir.Write("script.txt", "settle\nkey Space\nsettle\nkey Enter\nsettle\npng " +
                              dir.File("frame.png").string() + "\nquit\n");
  return RunWindowProcess({"--data-dir", dir.Path().string(), "--clock", kClock, "--photo",
                           photo.string(), "--replay", dir.File("script.txt").string()});
}

TEST(PhotoOption, TheFirstPuzzleInTheWindowIsThePhoto) {
  TempDataDir window(TempDataDir::Contents::ShippedPictures);
  window.Write("photo.png", PhotoPng(640, 480));
  ASSERT_EQ(RunWindowWithPhoto(window, window.File("photo.png")), 0);
  const std::string windowFrame = window.Read("frame.png");
  ASSERT_FALSE(windowFrame.empty());

  TempDataDir shipped(TempDataDir::Contents::ShippedPictures);
  EXPECT_FALSE(windowFrame == HeadlessFrame(shipped)) << "the window shows the shipped picture";
  TempDataDir converted(TempDataDir::Contents::ShippedPictures);
  ASSERT_TRUE(TakePhoto(window.File("photo.png"), false, converted.Path()).taken);
  EXPECT_TRUE(windowFrame == HeadlessFrame(converted)) << "the window's board is not the photo";
}

TEST(PhotoOption, ARefusedPhotoEndsTheRunAndLeavesThePair) {
  TempDataDir dir(TempDataDir::Contents::ShippedPictures);
  dir.Write("notes.txt", "not a photo\n");
  const std::string palette = dir.Read("RIREZ.pal");
  const std::string picture = dir.Read("RIREZ.grh");
  EXPECT_EQ(RunWindowWithPhoto(dir, dir.File("notes.txt")), 1);
  EXPECT_EQ(dir.Read("RIREZ.pal"), palette);
  EXPECT_EQ(dir.Read("RIREZ.grh"), picture);
  EXPECT_FALSE(std::filesystem::exists(dir.File("frame.png")));
}

}  // namespace
}  // namespace picswap::testing
