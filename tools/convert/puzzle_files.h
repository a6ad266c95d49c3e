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

// Puts every file into directory under its name, replacing what is there, all or none: each is
// written to a temporary file of its own (created new, never through a symbolic link, and synced),
// the old files are kept under backup names, and only then are the new ones renamed into place.
// If one cannot be put in place, the files already replaced get their old contents back (or go,
// where there were none). "" on success, else "PATH: why".
[[nodiscard]] std::string WriteAll(const std::filesystem::path& directory,
                                   const std::vector<OutputFile>& files);

// The whole of a regular file, at most maxBytes; "" on success, else a message.
[[nodiscard]] std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::vector<std::uint8_t>& bytes);

}  // namespace picswap::convert
