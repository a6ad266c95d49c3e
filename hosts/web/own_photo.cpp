// SPDX-License-Identifier: MIT
// The player's own photo in the page: the browser decodes it, the converter's core turns its RGBA
// pixels into the puzzle's files in the data directory, where the next puzzle finds them.
#include <emscripten.h>

#include <cstdint>
#include <span>
#include <string>

#include "convert_rgba.h"
#include "platform/file_pair.h"

namespace {

std::string lastMessage;

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// rgba: height rows of width RGBA pixels. squarePixels: the player shows the screen with square
// pixels rather than in the 4:3 shape. Returns 0 when the files were written, 1 when the converter
// refused the photo, 2 when the files could not be written; picswap_web_convert_message says why,
// or gives the notice about squares that share a sample colour.
extern "C" EMSCRIPTEN_KEEPALIVE int picswap_web_convert(int width, int height,
                                                        const std::uint8_t* rgba,
                                                        int squarePixels) {
  lastMessage.clear();
  const std::string refusal = picswap::convert::PhotoSizeRefusal(width, height);
  if (!refusal.empty()) {
    lastMessage = refusal;
    return 1;
  }
  picswap::convert::ConvertOptions options;
  options.shape =
      squarePixels != 0 ? picswap::convert::PixelShape::Square : picswap::convert::PixelShape::Tall;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const picswap::convert::PuzzleFiles files =
      picswap::convert::ConvertRgba(width, height, std::span(rgba, size), options);
  if (!files.refusal.empty()) {
    lastMessage = files.refusal;
    return 1;
  }
  // Both files or neither: a page closed half-way is finished or undone at the next start.
  if (picswap::ReplaceTogether(
          "/picswap", {{"RIREZ.pal", Text(files.palette)}, {"RIREZ.grh", Text(files.picture)}})) {
    lastMessage = "The picture could not be stored.";
    return 2;
  }
  lastMessage = files.notice;
  return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* picswap_web_convert_message() {
  return lastMessage.c_str();
}
