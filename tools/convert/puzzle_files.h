// SPDX-License-Identifier: MIT
// Writing the puzzle's files so that a failure leaves none, and reading whole files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "puzzle_file_bytes.h"

namespace picswap::convert {

struct OutputFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
// Writes every file under a temporary name in directory, then renames them into place. On a
// failure it removes what it wrote and returns a message; on success it returns "".
[[nodiscard]] std::string WriteAll(const std::filesystem::path& directory,
                                   const std::vector<OutputFile>& files);

// The whole of a regular file, at most maxBytes; "" on success, else a message.
[[nodiscard]] std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::vector<std::uint8_t>& bytes);

}  // namespace picswap::convert
