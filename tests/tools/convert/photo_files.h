// SPDX-License-Identifier: MIT
// Photo files for the converter's tests, written with libpng and libjpeg (every pixel format and
// coding they offer), and hand-made headers of files too large to write.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace picswap::testing {

// One sample of a pixel: x, y, channel -> level in the file's depth.
using SampleAt = std::function<int(int x, int y, int channel)>;

struct PngKind {
  int colourType = PNG_COLOR_TYPE_RGB;
  int depth = 8;
  bool interlaced = false;
  std::vector<png_color> palette;  // for PNG_COLOR_TYPE_PALETTE
};
inline PngKind Png(int colourType, int depth = 8, std::vector<png_color> palette = {}) {
  return PngKind{colourType, depth, false, std::move(palette)};
}

inline int PngChannels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// Packs one row of samples at the file's depth, most significant bits first.
inline std::vector<png_byte> PngRow(int width, int y, const PngKind& kind, const SampleAt& at) {
  const int channels = PngChannels(kind.colourType);
  std::vector<png_byte> row((static_cast<std::size_t>(width) * channels * kind.depth + 7) / 8);
  for (int x = 0, bit = 0; x < width; ++x) {
    for (int c = 0; c < channels; ++c, bit += kind.depth) {
      const int level = at(x, y, c);
      if (kind.depth == 16) {
        row[bit / 8] = static_cast<png_byte>(level >> 8);
        row[bit / 8 + 1] = static_cast<png_byte>(level);
      } else {
        row[bit / 8] |= static_cast<png_byte>(level << (8 - kind.depth - bit % 8));
      }
    }
  }
  return row;
}

inline bool WritePng(const std::filesystem::path& path, int width, int height, const PngKind& kind,
                     const SampleAt& at) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::vector<png_byte>> rows;
  for (int y = 0; y < height; ++y) rows.push_back(PngRow(width, y, kind, at));
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  const bool ok = setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, file);
    // The tests write palettes shorter than their pixels' indices on purpose.
    png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, width, height, kind.depth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!kind.palette.empty()) {
      png_set_PLTE(png, info, kind.palette.data(), static_cast<int>(kind.palette.size()));
    }
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return ok;
}

struct JpegKind {
  bool grey = false;
  bool progressive = false;
  bool arithmetic = false;
  bool cmyk = false;  // four components, as for printing
};

// Writes a JPEG of quality 95; libjpeg's errors end the test program, as they do by default.
inline bool WriteJpeg(const std::filesystem::path& path, int width, int height,
                      const JpegKind& kind, const SampleAt& at) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width;
  info.image_height = height;
  info.input_components = kind.grey ? 1 : kind.cmyk ? 4 : 3;
  info.in_color_space = kind.grey ? JCS_GRAYSCALE : kind.cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind.progressive) jpeg_simple_progression(&info);
  info.arith_code = kind.arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < info.input_components; ++c) {
        row[x * info.input_components + c] =
            static_cast<JSAMPLE>(at(x, static_cast<int>(info.next_scanline), c));
      }
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

inline void PutBigEndian(std::string& bytes, unsigned long value, int count) {
  for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string PngChunk(const std::string& type, const std::string& data) {
  std::string chunk;
  PutBigEndian(chunk, data.size(), 4);
  const std::string body = type + data;
  chunk += body;
  PutBigEndian(chunk, crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()), 4);
  return chunk;
}

// A PNG file with an honest header of width x height RGB pixels and a little image data: enough
// for a decoder to read the header and start on the rows.
inline std::string PngHeaderOnly(unsigned long width, unsigned long height, bool interlaced) {
  std::string header;
  PutBigEndian(header, width, 4);
  PutBigEndian(header, height, 4);
  header += std::string{8, 2, 0, 0, static_cast<char>(interlaced ? 1 : 0)};
  std::string data(64, '\0');
  uLongf packedSize = compressBound(data.size());
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
           reinterpret_cast<const Bytef*>(data.data()), data.size());
  packed.resize(packedSize);
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", packed);
}

inline std::string JpegSegment(int marker, const std::string& body) {
  std::string segment{'\xFF', static_cast<char>(marker)};
  PutBigEndian(segment, body.size() + 2, 2);
  return segment + body;
}

// The start of a JPEG file of width x height pixels in three components at full resolution,
// baseline (marker C0) or progressive (C2), up to its first scan: all a decoder reads before it
// decides whether to decode.
inline std::string JpegHeaderOnly(int frameMarker, int width, int height) {
  std::string frame{8};
  PutBigEndian(frame, height, 2);
  PutBigEndian(frame, width, 2);
  frame += std::string{3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0};
  std::string quantisation{0};
  quantisation += std::string(64, '\x01');
  const char lastCoefficient = frameMarker == 0xC2 ? 0 : 63;
  const std::string scan{3, 1, 0, 2, 0, 3, 0, 0, lastCoefficient, 0};
  return "\xFF\xD8" + JpegSegment(0xDB, quantisation) + JpegSegment(frameMarker, frame) +
         JpegSegment(0xDA, scan) + std::string(16, '\0') + "\xFF\xD9";
}

}  // namespace picswap::testing
