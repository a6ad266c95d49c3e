// SPDX-License-Identifier: MIT
// Writing the puzzle's files so that a failure leaves none, and reading whole files.
#include "puzzle_files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace picswap::convert {

std::string WriteAll(const std::filesystem::path& directory, const std::vector<OutputFile>& files) {
  const std::string suffix = ".part" + std::to_string(getpid());
  std::vector<std::filesystem::path> written;
  std::string failure;
  for (const OutputFile& file : files) {
    const std::filesystem::path temporary = directory / (file.name + suffix);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      written.push_back(temporary);
      out.write(reinterpret_cast<const char*>(file.bytes.data()),
                static_cast<std::streamsize>(file.bytes.size()));
      out.close();
    }
    if (!out) {
      failure = "cannot write " + temporary.string();
      break;
    }
  }
  for (std::size_t i = 0; failure.empty() && i < written.size(); ++i) {
    std::error_code error;
    std::filesystem::rename(written[i], directory / files[i].name, error);
    if (error) failure = "cannot rename " + written[i].string() + ": " + error.message();
  }
  if (!failure.empty()) {
    for (const auto& path : written) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  }
  return failure;
}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return "no such file: " + path.string();
  if (!std::filesystem::is_regular_file(status)) return "not a regular file: " + path.string();
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "cannot read " + path.string() + ": " + error.message();
  if (size > maxBytes) return "file too large: " + path.string();
  std::ifstream in(path, std::ios::binary);
  bytes.resize(size);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return "cannot read " + path.string();
  }
  return "";
}

}  // namespace picswap::convert
