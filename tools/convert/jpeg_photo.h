// SPDX-License-Identifier: MIT
// Decoding a JPEG photo with libjpeg-turbo, scaled down as it decodes, row by row into the board's
// scaler.
#pragma once

#include <cstdio>
#include <string>

#include "board_sink.h"

namespace picswap::convert {

// Reads the JPEG file from its start into sink; "" when every row arrived, else why not.
[[nodiscard]] std::string DecodeJpeg(std::FILE* file, BoardSink& sink);

}  // namespace picswap::convert
