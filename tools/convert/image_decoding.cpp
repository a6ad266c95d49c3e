// SPDX-License-Identifier: MIT
// Reading a PNG or JPEG photo into the board picture, decoded row by row in bounded memory.
#include "image_decoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "board_sink.h"
#include "jpeg_photo.h"
#include "platform/files.h"
#include "platform/run_time_error.h"
#include "png_photo.h"

namespace picswap::convert {

namespace {

enum class Format { Empty, Png, Jpeg, Other };

// The format by the file's first bytes; the file is read again from its start afterwards.
Format Sniff(std::FILE* file) {
  constexpr std::array<std::uint8_t, 8> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<std::uint8_t, 8> start{};
  const std::size_t got = std::fread(start.data(), 1, start.size(), file);
  std::rewind(file);
  if (got == 0) return Format::Empty;
  if (got == kPng.size() && start == kPng) return Format::Png;
  if (got >= 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) return Format::Jpeg;
  return Format::Other;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The largest photo taken, 16384 x 16384 pixels of 16-bit RGBA, is 2 GiB stored without
// compression; a longer file is no photo the converter can take.
constexpr std::int64_t kMaxPhotoFileBytes = std::int64_t{2} << 30;

}  // namespace

std::string DecodeToBoard(std::FILE* file, PixelShape shape, RgbImage& board, long long maxPixels) {
  BoardSink sink(PixelHeight(shape), maxPixels);
  std::string failure;
  switch (Sniff(file)) {
    case Format::Empty:
      return "the file is empty";
    case Format::Other:
      return "not a PNG or JPEG file";
    case Format::Png:
      failure = DecodePng(file, sink);
      break;
    case Format::Jpeg:
      failure = DecodeJpeg(file, sink);
      break;
  }
  if (!failure.empty()) return failure;
  if (!sink.Complete()) return "the picture ends early";
  board = sink.Board();
  return "";
}

std::string DecodeFileToBoard(const std::filesystem::path& path, PixelShape shape,
                              RgbImage& board) {
  std::FILE* stream = nullptr;
  try {
    // Opened without waiting: a pipe or a device named as the photo is refused, never waited on.
    stream = ReadableFile::Open(path, kMaxPhotoFileBytes).TakeAsStream();
  } catch (const RunTimeError& failure) {
    return failure.Reason();
  }
  if (stream == nullptr) return std::strerror(errno);
  const File file(stream, std::fclose);
  return DecodeToBoard(file.get(), shape, board);
}

}  // namespace picswap::convert
