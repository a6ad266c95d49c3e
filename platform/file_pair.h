// SPDX-License-Identifier: MIT
// Files that belong together (the puzzle's palette and picture) replaced as one: a kill or a crash
// at any step leaves the old files or the new ones, never one of each, once the next run has
// finished or undone what was cut short.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace picswap {

struct NamedBytes {
  std::string name;  // a name in the directory, without a folder
  std::string bytes;
};

struct PairFailure {
  std::filesystem::path path;  // the file that failed
  std::string what;            // "cannot replace it", ...
  int error = 0;               // the system's error code
};

// The journal of a replacement in progress, in the directory.
inline constexpr const char* kReplacementJournal = "picswap-replacing";

// Puts every file into the directory under its name, replacing what is there, all or none. First
// the journal names the files and their new versions; then each new version is written beside its
// file (created new, never through a link, and synchronised); then the journal is marked complete,
// and only then are the new versions renamed into place and the journal removed. A failure before
// the mark removes the new versions: the old files stay as they were.
[[nodiscard]] std::optional<PairFailure> ReplaceTogether(const std::filesystem::path& directory,
                                                         const std::vector<NamedBytes>& files);

// Finishes a replacement that was cut short in the directory: one marked complete is carried out
// (the new versions left are renamed into place), one that was not is undone (its new versions are
// removed). Quiet; true when nothing is left to do.
bool FinishReplacement(const std::filesystem::path& directory);

}  // namespace picswap
