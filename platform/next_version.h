// SPDX-License-Identifier: MIT
// The next version of a file, written beside it and renamed into its place in one step, so that
// the name stands at every moment for the old version or the new one, whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace picswap {

class NextVersion {
 public:
  enum class Ownership {
    Required,    // the new version must keep the old one's owner and group, or is not made
    WhereItCan,  // kept where the system allows
  };
  // Creates "<name><suffix>" beside the file (beside its target when the name is a symbolic link),
  // exclusively and never through a link, with the old file's permissions, owner and group (a
  // new file's usual ones when there is none). A file of that name is the leftover of a
  // replacement that was cut short, and is removed first (a link, not what it leads to). Nothing
  // fails here: Failure() says whether the new version can be made.
  NextVersion(const std::filesystem::path& path, const std::string& suffix, Ownership ownership);
  // Removes the new file when it did not take the old one's place.
  ~NextVersion();
  NextVersion(const NextVersion&) = delete;
  NextVersion& operator=(const NextVersion&) = delete;

  // The system's error code of the first step that failed, or 0.
  [[nodiscard]] int Failure() const { return failure_; }
  [[nodiscard]] bool Placed() const { return placed_; }
  // Writes the bytes at the end of the new file.
  void Append(std::string_view bytes);
  // Puts the new file on the medium, renames it over the old one and puts the directory's new
  // entry on the medium. Fails with a run-time error, when a step failed, only after the rename;
  // before it, Failure() says why and the old file is untouched.
  void TakeThePlace();
  // As TakeThePlace, but every failure is a run-time error.
  void TakeThePlaceOrFail();

 private:
  void Fail(int error);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  FileDescriptor descriptor_;
  int failure_ = 0;
  bool created_ = false;
  bool placed_ = false;
};

}  // namespace picswap
