// SPDX-License-Identifier: MIT
// Where the program's data files live, and how their names are found without regard to case.
#pragma once

#include <filesystem>
#include <string_view>

namespace picswap {

class DataFiles {
 public:
  explicit DataFiles(std::filesystem::path directory = ".") : directory_(std::move(directory)) {}

  // The path of the named file: an existing entry whose name matches without regard to letter
  // case (an exact match first), else the name as given, in the data directory.
  [[nodiscard]] std::filesystem::path Resolve(std::string_view name) const;
  [[nodiscard]] const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

}  // namespace picswap
