// SPDX-License-Identifier: MIT
// A data directory of its own for one test, removed afterwards; optionally holding the shipped
// pictures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace picswap::testing {

class TempDataDir {
 public:
  enum class Contents { Empty, ShippedPictures };
  explicit TempDataDir(Contents contents = Contents::Empty);
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::filesystem::path File(std::string_view name) const { return path_ / name; }
  [[nodiscard]] std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// The shipped pictures in the source tree.
[[nodiscard]] std::filesystem::path AssetsDirectory();

}  // namespace picswap::testing
