// SPDX-License-Identifier: MIT
// The converter's image input for its two fuzz targets: any bytes decoded into the board picture
// or refused, within a size bound that keeps one input from taking minutes.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "fuzz_support.h"
#include "image_decoding.h"

namespace picswap::fuzz {

// The converter takes photos of up to 268 million pixels in bounded memory; the fuzzers keep to
// a million pixels, so that one input cannot take minutes.
inline constexpr long long kMaxFuzzPixels = 1LL << 20;

// The board picture scaled from the decoded photo, or none when the decoder refuses the bytes
// (with a reason) or they are too large for fuzzing.
inline std::optional<convert::RgbImage> DecodeFuzzImage(const std::uint8_t* data,
                                                        std::size_t size) {
  if (size == 0) return std::nullopt;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      fmemopen(const_cast<std::uint8_t*>(data), size, "rb"), std::fclose);
  FUZZ_CHECK(file != nullptr);
  // The first byte picks the pixel shape, so that both are fuzzed.
  const auto shape = data[0] % 2 == 0 ? convert::PixelShape::Tall : convert::PixelShape::Square;
  convert::RgbImage board;
  const std::string failure = convert::DecodeToBoard(file.get(), shape, board, kMaxFuzzPixels);
  if (!failure.empty()) return std::nullopt;
  FUZZ_CHECK(board.width == convert::kBoardWidth && board.height == convert::kBoardHeight);
  FUZZ_CHECK(board.pixels.size() == static_cast<std::size_t>(board.width) * board.height);
  return board;
}

}  // namespace picswap::fuzz
