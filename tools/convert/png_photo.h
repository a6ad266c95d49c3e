// SPDX-License-Identifier: MIT
// Decoding a PNG photo with libpng, row by row into the board's scaler.
#pragma once

#include <cstdio>
#include <string>

#include "board_sink.h"

namespace picswap::convert {

// Reads the PNG file from its start into sink; "" when every row arrived, else why not.
[[nodiscard]] std::string DecodePng(std::FILE* file, BoardSink& sink);

}  // namespace picswap::convert
