// SPDX-License-Identifier: MIT
// Picture files: a 7-byte header (marker, segment, offset, length) and a memory image of the
// screen.
#include "pictures/picture_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// The length field's largest value.
constexpr std::size_t kMaxPictureData = 0xFFFF;

}  // namespace

void LoadPicture(Pc& pc, std::string_view fileName) {
  // Exactly the header and its length of data are read, and nothing after them, whatever follows
  // in the file.
  const std::string bytes =
      ReadFileBytes(pc.files.Resolve(fileName),
                    {kPictureHeaderBytes + kMaxPictureData, ReadLimit::Beyond::Ignored});
  if (bytes.size() < static_cast<std::size_t>(kPictureHeaderBytes)) {
    throw RunTimeError(ErrorNumber::InputPastEnd, "reading " + std::string(fileName),
                       "the file ends inside its header");
  }
  const auto file = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // The marker is read but not looked at; the address comes from the header alone.
  const PictureHeader header = DecodePictureHeader(file.first<kPictureHeaderBytes>());
  const std::size_t got = std::min<std::size_t>(header.length, bytes.size() - kPictureHeaderBytes);

  // The picture goes into the display memory whatever the mode (in the text mode it is written
  // but not shown). A short file leaves the bytes read so far in place before it fails.
  PlaceInDisplayMemory(header.Target(), file.subspan(kPictureHeaderBytes, got), pc.video.pixels);
  pc.video.Touch();
  if (got < header.length) {
    throw RunTimeError(ErrorNumber::InputPastEnd, "reading " + std::string(fileName),
                       "the file is shorter than its header says");
  }
}

}  // namespace picswap
