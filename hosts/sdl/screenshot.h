// SPDX-License-Identifier: MIT
// Screenshots: what the player sees, saved as numbered PNG files that never overwrite a file.
#pragma once

#include <filesystem>
#include <optional>

#include "hosts/common/frame_renderer.h"

namespace picswap {

// The size of the 4:3 screenshot: the frame scaled as the window shows it at that size.
inline constexpr int kScreenshotWidth = 960;
inline constexpr int kScreenshotHeight = 720;

struct ScreenshotFiles {
  std::filesystem::path raw;     // picswap-NNNN.png: the frame as it is (320 x 200)
  std::filesystem::path shaped;  // picswap-NNNN-4x3.png: 960 x 720
};

// Saves the frame in directory under the lowest number 0001-9999 whose two names are both free;
// nullopt when no number is free or a file cannot be written.
[[nodiscard]] std::optional<ScreenshotFiles> SaveScreenshot(const RgbImage& frame,
                                                            const std::filesystem::path& directory);

}  // namespace picswap
