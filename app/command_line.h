// SPDX-License-Identifier: MIT
// picswap's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace picswap {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string clock = "12:00:00.00";  // where the headless virtual clock starts
  // Where the data files live: the current directory unless --data-dir or --user-data says else.
  std::filesystem::path dataDirectory = ".";
  bool userData = false;  // the per-user data directory, filled with the shipped pictures

  // Window options.
  bool fullscreen = false;
  int scale = 0;  // 0: the remembered or default window size
  bool squarePixels = false;
  bool mute = false;
  std::optional<int> volume;  // 0-100; unset: the remembered or default volume
  std::optional<std::filesystem::path> recordFile;
  std::optional<std::filesystem::path> replayFile;

  std::string error;  // not empty when the command line could not be read
};

[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string UsageText();

}  // namespace picswap
