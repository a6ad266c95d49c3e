// SPDX-License-Identifier: MIT
// stb_image's decoders compiled into the converter's fuzzer, so that they carry the fuzzer's
// coverage and the sanitizers; these definitions stand in for those of the shared libstb.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
