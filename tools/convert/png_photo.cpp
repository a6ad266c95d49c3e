// SPDX-License-Identifier: MIT
// Decoding a PNG photo with libpng, row by row into the board's scaler.
#include "png_photo.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace picswap::convert {

namespace {

// No chunk libpng keeps in memory (a colour profile, a text) may be larger than this.
constexpr png_alloc_size_t kMaxChunkBytes = 8U << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 256;

// libpng reports an error by calling OnError, which must not return: it jumps back to
// DecodePng with the message kept here.
struct PngErrors {
  std::jmp_buf jump;
  char message[200];
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
  std::snprintf(errors->message, sizeof errors->message, "%s", message);
  std::longjmp(errors->jump, 1);
}

// Warnings (a damaged ancillary chunk, an unknown profile) leave the pixels good.
void OnWarning(png_structp, png_const_charp) {}

struct PngSession {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngErrors errors{};
  PngSession(const PngSession&) = delete;
  PngSession& operator=(const PngSession&) = delete;
  PngSession() = default;
  ~PngSession() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Every pixel format as 8-bit red, green, blue: palettes and low depths expanded, 16 bits
// rounded to 8, grey widened, alpha dropped (the photo is shown as it was stored).
void AskForRgb8(png_structp png) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
}

// An interlaced PNG hands its rows over in seven passes, each a part of the pixels; they are
// gathered in buffer and handed on when complete.
void ReadInterlaced(png_structp png, int passes, BoardSink& sink, int width, int height,
                    std::vector<std::uint8_t>& buffer) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  buffer.resize(rowBytes * height);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) png_read_row(png, &buffer[y * rowBytes], nullptr);
  }
  for (int y = 0; y < height; ++y) sink.TakeRow(y, &buffer[y * rowBytes]);
}

// Every call into libpng. On an error libpng jumps from inside one of them straight back to
// DecodePng, past this function, which therefore holds nothing that needs destroying.
void ReadRows(PngSession& session, BoardSink& sink, std::vector<std::uint8_t>& buffer) {
  png_structp png = session.png;
  png_read_info(png, session.info);
  const auto width = png_get_image_width(png, session.info);
  const auto height = png_get_image_height(png, session.info);
  if (!sink.TakesPhotoOf(width, height)) return;
  AskForRgb8(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, session.info);
  if (passes > 1) {
    if (!sink.AllowsBuffer(3LL * width * height, "an interlaced PNG of this size")) return;
    sink.Start(static_cast<int>(width), static_cast<int>(height));
    ReadInterlaced(png, passes, sink, static_cast<int>(width), static_cast<int>(height), buffer);
    return;
  }
  sink.Start(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < static_cast<int>(height); ++y) {
    png_read_row(png, sink.Row(), nullptr);
    sink.TakeRow(y);
  }
}

}  // namespace

std::string DecodePng(std::FILE* file, BoardSink& sink) {
  PngSession session;
  std::vector<std::uint8_t> interlacedRows;
  session.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &session.errors, OnError, OnWarning);
  if (session.png != nullptr) session.info = png_create_info_struct(session.png);
  if (session.info == nullptr) return "out of memory";
  if (setjmp(session.errors.jump) != 0) {
    // libpng calls a file that ends too soon a "Read Error".
    if (std::feof(file) != 0) return "the PNG file is cut off";
    return std::string("a broken PNG file (") + session.errors.message + ")";
  }
  // The size is judged by the converter's own limit, with its own message, not by libpng's.
  png_set_user_limits(session.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_chunk_malloc_max(session.png, kMaxChunkBytes);
  png_set_chunk_cache_max(session.png, kMaxAncillaryChunks);
  png_set_keep_unknown_chunks(session.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_init_io(session.png, file);
  ReadRows(session, sink, interlacedRows);
  if (!sink.Refusal().empty()) return sink.Refusal();
  return "";
}

}  // namespace picswap::convert
