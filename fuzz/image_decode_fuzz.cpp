// SPDX-License-Identifier: MIT
// Fuzzes the converter's decoding of any bytes (libpng and libjpeg-turbo, streamed into the
// board's scaler): the board picture, or a refusal with a reason; never a read or write outside a
// buffer. (The conversion of what it decodes is fuzzed by convert_image, far more slowly.)
#include "image_input.h"

namespace picswap::fuzz {

int FuzzImageDecode(const std::uint8_t* data, std::size_t size) {
  (void)DecodeFuzzImage(data, size);
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzImageDecode)
