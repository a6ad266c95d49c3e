// SPDX-License-Identifier: MIT
// Screenshots: what the player sees, saved as numbered PNG files that never overwrite a file.
#pragma once

#include <filesystem>
#include <optional>

#include "hosts/common/frame_renderer.h"

namespace picswap {

// The frame in the 4:3 shape of a PC monitor, width x height: enlarged pixel for pixel by whole
// numbers, then each output pixel the average of the area it covers, so the pixels stay crisp
// with soft seams only where rows or columns do not divide evenly.
[[nodiscard]] RgbImage ResampleByArea(const RgbImage& frame, int width, int height);

// The size of the 4:3 screenshot.
inline constexpr int kScreenshotWidth = 960;
inline constexpr int kScreenshotHeight = 720;

struct ScreenshotFiles {
  std::filesystem::path raw;      // picswap-NNNN.png: the frame as it is (320 x 200)
  std::filesystem::path shaped;   // picswap-NNNN-4x3.png: 960 x 720
};

// Saves the frame in directory under the lowest number 0001-9999 whose two names are both free;
// nullopt when no number is free or a file cannot be written.
[[nodiscard]] std::optional<ScreenshotFiles> SaveScreenshot(const RgbImage& frame,
                                                            const std::filesystem::path& directory);

}  // namespace picswap
