// SPDX-License-Identifier: MIT
// Writing the puzzle's files as one pair, so that a failure leaves the old pair, and reading
// whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace picswap::convert {

struct OutputFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Puts every file into directory under its name, replacing what is there, all or none, through
// the file service's journal: a run cut short at any step is finished or undone by the next run
// of the converter or the game's start-up. "" on success, else "PATH: why".
[[nodiscard]] std::string WriteAll(const std::filesystem::path& directory,
                                   const std::vector<OutputFile>& files);

// The whole of a regular file, at most maxBytes; "" on success, else a message.
[[nodiscard]] std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::vector<std::uint8_t>& bytes);

}  // namespace picswap::convert
