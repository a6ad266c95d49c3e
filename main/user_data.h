// SPDX-License-Identifier: MIT
// The per-user data directory: where an installed game keeps its scores and pictures.
#pragma once

#include <filesystem>
#include <optional>

namespace picswap {

// $XDG_DATA_HOME/picswap, or ~/.local/share/picswap; nullopt when neither variable is set.
[[nodiscard]] std::optional<std::filesystem::path> UserDataDirectory();

// Creates the directory when missing and copies into it each shipped picture it lacks, from the
// first of the shipped-picture directories that holds them. Existing files are never touched.
// Returns false (with a message in error) when the directory cannot be made ready.
bool PrepareUserDataDirectory(const std::filesystem::path& directory,
                              const std::filesystem::path& shippedPictures, std::string& error);

// Where the shipped pictures are: the installed share directory, else the source tree's assets.
[[nodiscard]] std::filesystem::path ShippedPicturesDirectory();

}  // namespace picswap
