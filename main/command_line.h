// SPDX-License-Identifier: MIT
// picswap's command line, read into what the program is asked to do: run in the window, run
// headless, print its help or its version, or refuse the line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "hosts/sdl/window_options.h"

namespace picswap {

// Where the data files live: the current directory unless --data-dir or --user-data says else.
struct DataChoice {
  std::filesystem::path directory = ".";
  bool userData = false;  // the per-user data directory, filled with the shipped pictures
};

struct WindowRun {
  DataChoice data;
  WindowOptions window;  // its data directory is filled in once the data choice is made
};

struct HeadlessRun {
  DataChoice data;
  std::int32_t startHundredths = 0;  // where the virtual clock starts
};

struct HelpRequest {};
struct VersionRequest {};

struct UsageError {
  std::string message;
};

using CommandLine = std::variant<WindowRun, HeadlessRun, HelpRequest, VersionRequest, UsageError>;

[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string UsageText();

}  // namespace picswap
