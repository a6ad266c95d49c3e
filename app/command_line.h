// SPDX-License-Identifier: MIT
// picswap's command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace picswap {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string clock = "12:00:00.00";  // where the headless virtual clock starts
  std::filesystem::path dataDirectory = ".";
  std::string error;  // not empty when the command line could not be read
};

[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string UsageText();

}  // namespace picswap
