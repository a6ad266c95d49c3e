// SPDX-License-Identifier: MIT
// Reading a PNG or JPEG photo into the board picture, decoded row by row in bounded memory.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "convert_rgba.h"
#include "rgb_image.h"

namespace picswap::convert {

// Decodes the PNG or JPEG file from its start and scales it to cover the board, seen in the given
// pixel shape. "" on success with board filled, else why the file is no usable photo. Photos
// of more than maxPixels pixels are refused before any row is decoded.
[[nodiscard]] std::string DecodeToBoard(std::FILE* file, PixelShape shape, RgbImage& board,
                                        long long maxPixels = kMaxPhotoPixels);

// The same from a file by name; the message then says what is wrong with the file, as "no such
// file" or "not a regular file", or what is wrong with its contents.
[[nodiscard]] std::string DecodeFileToBoard(const std::filesystem::path& path, PixelShape shape,
                                            RgbImage& board);

}  // namespace picswap::convert
