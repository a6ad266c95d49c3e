// SPDX-License-Identifier: MIT
// What the command line asks of the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace picswap {

struct WindowOptions {
  std::filesystem::path dataDirectory = ".";
  bool fullscreen = false;    // start on the whole desktop
  int scale = 0;              // the window this many times 320 x 240 (or 320 x 200); 0: remembered
  bool squarePixels = false;  // one window point a pixel each way, no 4:3 shape
  bool mute = false;          // no audio device at all
  std::optional<int> volume;  // 0-100; unset: the remembered volume, or the default
  std::optional<std::filesystem::path> recordFile;
  std::optional<std::filesystem::path> replayFile;
  // A photo to convert into the puzzle's picture before the first puzzle.
  std::optional<std::filesystem::path> photo;
  // The time of day (hundredths since midnight) the program's first clock read gives; the clock
  // runs on from there. Unset: the local time.
  std::optional<std::int32_t> firstClockRead;
};

}  // namespace picswap
