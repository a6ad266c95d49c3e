// SPDX-License-Identifier: MIT
// The puzzle's palette and picture files as bytes, and writing them so that a failure leaves none.
#include "puzzle_files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace picswap::convert {

std::vector<std::uint8_t> PaletteFileBytes(const std::array<Rgb6, 256>& palette) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kPaletteFileBytes);
  for (int index = 1; index <= 255; ++index) {
    bytes.push_back(palette[index].red & 0x3F);
    bytes.push_back(palette[index].green & 0x3F);
    bytes.push_back(palette[index].blue & 0x3F);
  }
  return bytes;
}

std::vector<std::uint8_t> PictureFileBytes(std::span<const std::uint8_t> screen) {
  constexpr std::array<std::uint8_t, 7> kHeader = {0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};
  std::vector<std::uint8_t> bytes(kHeader.size() + screen.size());
  std::copy(kHeader.begin(), kHeader.end(), bytes.begin());
  std::copy(screen.begin(), screen.end(), bytes.begin() + kHeader.size());
  return bytes;
}

std::array<Rgb6, 256> ParsePaletteFile(std::span<const std::uint8_t> bytes) {
  std::array<Rgb6, 256> palette{};
  const auto at = [&bytes](std::size_t i) -> std::uint8_t { return i < bytes.size() ? bytes[i] : 0; };
  for (int index = 1; index <= 255; ++index) {
    const std::size_t first = static_cast<std::size_t>(index - 1) * 3;
    palette[index] = Rgb6{static_cast<std::uint8_t>(at(first) & 0x3F),
                          static_cast<std::uint8_t>(at(first + 1) & 0x3F),
                          static_cast<std::uint8_t>(at(first + 2) & 0x3F)};
  }
  return palette;
}

bool ParseFullScreenPicture(std::span<const std::uint8_t> bytes,
                            std::vector<std::uint8_t>& screen) {
  if (bytes.size() < static_cast<std::size_t>(kPictureFileBytes)) return false;
  const auto word = [&bytes](int at) { return bytes[at] | (bytes[at + 1] << 8); };
  if (word(1) != 0xA000 || word(3) != 0 || word(5) != kScreenWidth * kScreenHeight) return false;
  screen.assign(bytes.begin() + 7, bytes.begin() + kPictureFileBytes);
  return true;
}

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
