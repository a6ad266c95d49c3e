// SPDX-License-Identifier: MIT
// The score file opened for appending: reads and writes at byte offsets, every failure a run-time
// error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace picswap {

class ScoreFileHandle {
 public:
  // Opens the file for reading and writing, creating it empty when it does not exist.
  explicit ScoreFileHandle(const std::filesystem::path& path);
  // Closes quietly when Close was not reached (a failure is already on its way).
  ~ScoreFileHandle();
  ScoreFileHandle(const ScoreFileHandle&) = delete;
  ScoreFileHandle& operator=(const ScoreFileHandle&) = delete;

  [[nodiscard]] std::int64_t Size() const;
  // Reads bytes from offset on; fewer only at the end of the file.
  [[nodiscard]] std::size_t ReadAt(std::int64_t offset, std::span<char> room) const;
  // Writes all the bytes at offset, or fails.
  void WriteAt(std::int64_t offset, std::string_view bytes);
  // Cuts the file back to size after a failed write that only added bytes past its old end, so
  // that the file is as it was; quietly, since a failure is already on its way.
  void CutBackTo(std::int64_t size) noexcept;
  // Puts the written bytes on the medium.
  void Sync();
  void Close();

 private:
  int descriptor_ = -1;
};

}  // namespace picswap
