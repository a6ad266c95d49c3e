// SPDX-License-Identifier: MIT
// Picture files: a 7-byte header (marker, segment, offset, length) and a memory image of the
// screen.
#include "pictures/picture_file.h"

#include <array>
#include <vector>

#include "pictures/raw_file.h"
#include "platform/run_time_error.h"

namespace picswap {

void LoadPicture(Pc& pc, std::string_view fileName) {
  RawFile file = RawFile::OpenForReading(pc.files.Resolve(fileName));

  std::array<std::uint8_t, kPictureHeaderBytes> headerBytes{};
  if (file.ReadUpTo(headerBytes) < headerBytes.size()) {
    throw RunTimeError(ErrorNumber::InputPastEnd, "reading " + std::string(fileName),
                       "the file ends inside its header");
  }
  // The marker is read but not looked at; the address comes from the header alone.
  const PictureHeader header = DecodePictureHeader(headerBytes);

  // Exactly length bytes are read and nothing after them, whatever follows in the file.
  std::vector<std::uint8_t> data(header.length);
  const std::size_t got = file.ReadUpTo(data);

  // The picture goes into the display memory whatever the mode (in the text mode it is written
  // but not shown). A short file leaves the bytes read so far in place before it fails.
  PlaceInDisplayMemory(header.Target(), std::span(data).first(got), pc.video.pixels);
  pc.video.Touch();
  if (got < data.size()) {
    throw RunTimeError(ErrorNumber::InputPastEnd, "reading " + std::string(fileName),
                       "the file is shorter than its header says");
  }
}

}  // namespace picswap
