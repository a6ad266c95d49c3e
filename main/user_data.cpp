// SPDX-License-Identifier: MIT
// The per-user data directory: where an installed game keeps its scores and pictures.
#include "main/user_data.h"

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace fs = std::filesystem;

namespace {

constexpr const char* kShippedFiles[] = {"TIT.grh", "tit.pal", "RIREZ.grh", "RIREZ.pal"};

std::optional<fs::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return fs::path(value);
}

}  // namespace

std::optional<fs::path> UserDataDirectory() {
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
  fs::create_directories(directory, failure);
  if (failure) {
    error = "cannot create " + directory.string() + ": " + failure.message();
    return false;
  }
  for (const char* name : kShippedFiles) {
    const fs::path target = directory / name;
    if (fs::exists(target, failure) || !fs::exists(shippedPictures / name, failure)) {
      continue;
    }
    try {
      // A shipped picture is a palette or a screen of at most 64 KB; the copy is made new, never
      // through a link, and never over a file that appeared meanwhile.
      (void)CreateNewFile(
          target, ReadFileBytes(shippedPictures / name, {1024 * 1024, ReadLimit::Beyond::Refused}));
    } catch (const RunTimeError& copyFailure) {
      error = "cannot copy " + std::string(name) + " into " + directory.string() + ": " +
              copyFailure.Reason();
      return false;
    }
  }
  return true;
}

// The shipped pictures beside the running program (bin/../share/picswap), so a game installed under
// another prefix than the one it was configured for still finds them; then the configured share
// directory; then the source tree's assets for a game run from its build directory.
fs::path ShippedPicturesDirectory() {
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  const fs::path candidates[] = {
      program.empty() ? fs::path() : program.parent_path().parent_path() / "share" / "picswap",
      PICSWAP_SHARE_DIR,
      PICSWAP_SOURCE_ASSETS,
  };
  for (const fs::path& candidate : candidates) {
    if (!candidate.empty() && fs::exists(candidate / "TIT.grh", ignored)) {
      return candidate;
    }
  }
  return PICSWAP_SOURCE_ASSETS;
}

}  // namespace picswap
