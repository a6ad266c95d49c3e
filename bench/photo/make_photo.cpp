// SPDX-License-Identifier: MIT
// bench_make_photo: writes a large test photo for the converter's benchmark, row by row so that
// even 16384 x 16384 pixels take little memory: smooth colour ramps, a checker pattern and a
// disc, as a PNG (8 or 16 bits) or a baseline JPEG, by the file's extension.
//   bench_make_photo OUT.png|OUT.jpg WIDTH HEIGHT [16]
#include <png.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

struct Size {
  int width;
  int height;
};

// A little grain, as a camera's sensor gives, so that the file compresses like a photo.
int Grain(int x, int y, int c) {
  const unsigned hash = (static_cast<unsigned>(x) * 73856093U) ^
                        (static_cast<unsigned>(y) * 19349663U) ^
                        (static_cast<unsigned>(c) * 83492791U);
  return static_cast<int>((hash * 2654435761U) >> 28);  // 0-15
}

// The 8-bit level of channel c at x, y.
int Level(Size size, int x, int y, int c) {
  const double u = static_cast<double>(x) / size.width, v = static_cast<double>(y) / size.height;
  if (std::hypot(u - 0.5, v - 0.5) < 0.2) return c == 2 ? 40 : 220;
  const bool checker = ((x * 16 / size.width) + (y * 16 / size.height)) % 2 == 0;
  const double ramp = c == 0 ? u : c == 1 ? v : 1 - u;
  return static_cast<int>(ramp * 200) + (checker ? 40 : 0) + Grain(x, y, c);
}

bool WritePng(std::FILE* file, Size size, int depth) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, size.width, size.height, depth, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const int bytes = depth / 8;
  std::vector<png_byte> row(static_cast<std::size_t>(size.width) * 3 * bytes);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int level = Level(size, x, y, c) * (depth == 16 ? 257 : 1);
        png_byte* at = &row[(static_cast<std::size_t>(x) * 3 + c) * bytes];
        if (depth == 16) *at++ = static_cast<png_byte>(level >> 8);
        *at = static_cast<png_byte>(level);
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

void WriteJpeg(std::FILE* file, Size size) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = size.width;
  info.image_height = size.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(size.width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < size.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        row[x * 3 + c] =
            static_cast<JSAMPLE>(Level(size, x, static_cast<int>(info.next_scanline), c));
      }
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: bench_make_photo OUT.png|OUT.jpg WIDTH HEIGHT [16]\n", stderr);
    return 2;
  }
  const std::string out = argv[1];
  const Size size{std::atoi(argv[2]), std::atoi(argv[3])};
  std::FILE* file = std::fopen(out.c_str(), "wb");
  if (file == nullptr || size.width < 1 || size.height < 1) {
    std::fprintf(stderr, "bench_make_photo: cannot write %s\n", out.c_str());
    return 1;
  }
  bool written = true;
  if (out.ends_with(".jpg")) {
    WriteJpeg(file, size);
  } else {
    written = WritePng(file, size, argc > 4 && std::string(argv[4]) == "16" ? 16 : 8);
  }
  return std::fclose(file) == 0 && written ? 0 : 1;
}
