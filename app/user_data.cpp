// SPDX-License-Identifier: MIT
// The per-user data directory: where an installed game keeps its scores and pictures.
#include "app/user_data.h"

#include <cstdlib>
#include <string>

namespace picswap {

namespace fs = std::filesystem;

namespace {

// Two picture and palette pairs: the title and the puzzle picture, copied into a new user
// directory.
constexpr const char* kShippedFiles[] = {"TIT.grh", "tit.pal", "RIREZ.grh", "RIREZ.pal"};

std::optional<fs::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return fs::path(value);
}

}  // namespace

std::optional<fs::path> UserDataDirectory() {
  // A relative XDG_DATA_HOME is ignored and HOME is used instead.
  if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    return *xdg / "picswap";
  }
  if (auto home = FromEnvironment("HOME")) {
    return *home / ".local" / "share" / "picswap";
  }
  return std::nullopt;
}

bool PrepareUserDataDirectory(const fs::path& directory, const fs::path& shippedPictures,
                              std::string& error) {
  std::error_code failure;
  // Succeeds without error when the directory already exists.
  fs::create_directories(directory, failure);
  if (failure) {
    error = "cannot create " + directory.string() + ": " + failure.message();
    return false;
  }
  for (const char* name : kShippedFiles) {
    const fs::path target = directory / name;
    // Files already present are never overwritten, so a player's own pictures survive. A shipped
    // file that is absent is skipped without an error.
    if (fs::exists(target, failure) || !fs::exists(shippedPictures / name, failure)) {
      continue;
    }
    fs::copy_file(shippedPictures / name, target, failure);
    if (failure) {
      error = "cannot copy " + std::string(name) + " into " + directory.string() + ": " +
              failure.message();
      return false;
    }
  }
  return true;
}

fs::path ShippedPicturesDirectory() {
  // The installed directory is chosen only when it holds TIT.grh; otherwise the source tree's
  // assets are used.
  const fs::path installed = PICSWAP_SHARE_DIR;
  std::error_code ignored;
  if (fs::exists(installed / "TIT.grh", ignored)) {
    return installed;
  }
  return PICSWAP_SOURCE_ASSETS;
}

}  // namespace picswap
