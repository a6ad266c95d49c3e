// SPDX-License-Identifier: MIT
// A data file opened for the loaders: reads that never block, failures as run-time errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace picswap {

class RawFile {
 public:
  // Opens an existing file for reading. A missing file fails with error 53, a directory or a
  // file that may not be read with 70, a missing directory on the way with 76.
  [[nodiscard]] static RawFile OpenForReading(const std::filesystem::path& path);
  // Opens for reading and writing, creating the file empty when it is missing. A file that may
  // not be written is opened for reading only. Failures as for OpenForReading.
  [[nodiscard]] static RawFile OpenForUpdate(const std::filesystem::path& path);

  RawFile(RawFile&& other) noexcept
      : name_(std::move(other.name_)), descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
  }
  RawFile& operator=(RawFile&&) = delete;
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;
  ~RawFile();

  // Reads until room is full or the file ends; returns the number of bytes read. Never reads
  // past room. A read error (or a device with nothing to give now) fails with error 57.
  [[nodiscard]] std::size_t ReadUpTo(std::span<std::uint8_t> room);

 private:
  RawFile(std::string name, int descriptor) : name_(std::move(name)), descriptor_(descriptor) {}
  static RawFile Checked(const std::filesystem::path& path, int descriptor, int openError);
  std::string name_;  // the file's name, for a failure's message
  int descriptor_ = -1;
};

}  // namespace picswap
