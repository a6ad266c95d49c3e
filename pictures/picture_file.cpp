// SPDX-License-Identifier: MIT
// Picture files: a 7-byte header (marker, segment, offset, length) and a memory image of the screen.
#include "pictures/picture_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "pictures/raw_file.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// The display memory of the 320 x 200 mode with 256 colours: one byte per pixel, row by row.
constexpr std::uint32_t kDisplayMemoryStart = 0xA0000;
constexpr std::uint32_t kDisplayMemoryBytes = kScreenWidth * kScreenHeight;

PictureHeader ParseHeader(const std::array<std::uint8_t, kPictureHeaderBytes>& bytes) {
  const auto word = [&bytes](int at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  };
  return PictureHeader{bytes[0], word(1), word(3), word(5)};
}

// Copies data, which belongs at the linear address target and on, into the display memory. Bytes
// addressed outside the display memory are dropped, and the address is not wrapped at 1 MiB:
// the highest address a header can give, FFFF:FFFF plus 65,535 bytes, stays far below any
// address that would wrap round into the display memory.
void CopyToDisplayMemory(VideoState& video, std::uint32_t target,
                         std::span<const std::uint8_t> data) {
  const std::uint32_t dataEnd = target + static_cast<std::uint32_t>(data.size());
  const std::uint32_t displayEnd = kDisplayMemoryStart + kDisplayMemoryBytes;
  const std::uint32_t from = std::max(target, kDisplayMemoryStart);
  const std::uint32_t to = std::min(dataEnd, displayEnd);
  if (from >= to) {
    return;
  }
  std::copy(data.begin() + (from - target), data.begin() + (to - target),
            video.pixels.begin() + (from - kDisplayMemoryStart));
}

}  // namespace

void LoadPicture(Pc& pc, std::string_view fileName) {
  RawFile file = RawFile::OpenForReading(pc.files.Resolve(fileName));

  std::array<std::uint8_t, kPictureHeaderBytes> headerBytes{};
  if (file.ReadUpTo(headerBytes) < headerBytes.size()) {
    throw RunTimeError(ErrorNumber::InputPastEnd, "reading " + std::string(fileName),
                       "the file ends inside its header");
  }
  // The marker is read but not looked at; the address comes from the header alone.
  const PictureHeader header = ParseHeader(headerBytes);
  const std::uint32_t target = header.segment * 16U + header.offset;

  // Exactly length bytes are read and nothing after them, whatever follows in the file.
  std::vector<std::uint8_t> data(header.length);
  const std::size_t got = file.ReadUpTo(data);

  // The picture goes into the display memory whatever the mode (in the text mode it is written
  // but not shown). A short file leaves the bytes read so far in place before it fails.
  CopyToDisplayMemory(pc.video, target, std::span(data).first(got));
  pc.video.Touch();
  if (got < data.size()) {
    throw RunTimeError(ErrorNumber::InputPastEnd, "reading " + std::string(fileName),
                       "the file is shorter than its header says");
  }
}

}  // namespace picswap
