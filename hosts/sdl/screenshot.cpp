// SPDX-License-Identifier: MIT
// Screenshots: what the player sees, saved as numbered PNG files that never overwrite a file.
#include "hosts/sdl/screenshot.h"

#include <cstdio>
#include <string>

#include "hosts/common/frame_scaler.h"
#include "hosts/common/png_writer.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr int kMaxNumber = 9999;

std::filesystem::path Numbered(const std::filesystem::path& directory, int number,
                               const char* suffix) {
  char name[40];
  std::snprintf(name, sizeof name, "picswap-%04d%s.png", number, suffix);
  return directory / name;
}

}  // namespace

std::optional<ScreenshotFiles> SaveScreenshot(const RgbImage& frame,
                                              const std::filesystem::path& directory) {
  const std::optional<std::string> raw = EncodePng(frame);
  const std::optional<std::string> shaped =
      EncodePng(ScaleFrame(ImageRows(frame), kScreenshotWidth, kScreenshotHeight));
  if (!raw || !shaped) {
    return std::nullopt;
  }
  // Each file is created new and written through the descriptor that created it: a name that is
  // taken (a file, a directory, a link even one that leads nowhere) moves on to the next number.
  try {
    for (int number = 1; number <= kMaxNumber; ++number) {
      ScreenshotFiles files{Numbered(directory, number, ""), Numbered(directory, number, "-4x3")};
      if (!CreateNewFile(files.raw, *raw)) {
        continue;
      }
      if (!CreateNewFile(files.shaped, *shaped)) {
        RemoveQuietly(files.raw);
        continue;
      }
      return files;
    }
  } catch (const RunTimeError&) {
    // The directory cannot be written, or the medium is full: no screenshot.
  }
  return std::nullopt;
}

}  // namespace picswap
