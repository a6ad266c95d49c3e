// SPDX-License-Identifier: MIT
// The converter's core as one call: RGBA pixels in, the puzzle's two files out. No file, no
// decoder: the command-line tool and the browser page both end here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "picture_converter.h"

namespace picswap::convert {

// The largest photo taken: at most this many pixels a side and in all. Any photo within these
// converts in the same small memory (the scaler holds one row), so the limits bound the time.
inline constexpr int kMaxPhotoSide = 65536;
inline constexpr long long kMaxPhotoPixels = 16384LL * 16384LL;

// Why a photo of width x height pixels is refused, or "" when it is taken.
[[nodiscard]] std::string PhotoSizeRefusal(long long width, long long height);

struct PuzzleFiles {
  std::string refusal;                // "" on success; otherwise why, and nothing else is set
  std::vector<std::uint8_t> palette;  // the bytes of RIREZ.pal
  std::vector<std::uint8_t> picture;  // the bytes of RIREZ.grh
  int boardColours = 0;               // palette entries the board uses
  int sharedSamples = 0;              // squares that share an earlier square's sample colour
  std::string notice;                 // for the player when sharedSamples > 0, else ""
};

// rgba: height rows of width pixels, four bytes each (red, green, blue, alpha; alpha is
// ignored), as a browser's canvas hands them out. The same pixels and options always give the
// same bytes.
[[nodiscard]] PuzzleFiles ConvertRgba(int width, int height, std::span<const std::uint8_t> rgba,
                                      const ConvertOptions& options);

// The files of a picture already converted.
[[nodiscard]] PuzzleFiles FilesOf(const ConvertedPicture& picture);

// What to tell the player when squares share a sample colour; "" when none do.
[[nodiscard]] std::string SharedSamplesNotice(int shared);

}  // namespace picswap::convert
