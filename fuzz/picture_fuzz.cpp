// SPDX-License-Identifier: MIT
// Fuzzes the picture loader with any header and data: only the display memory that the header
// addresses changes (data byte i belongs at linear address segment x 16 + offset + i and is kept
// when that falls in A0000h-AF9FFh), nothing beside the 64,000-byte frame moves, a file shorter
// than its header says fails with error 54 and a complete one loads, and a pipe named like a
// picture is refused before a byte of it is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "fuzz_support.h"
#include "pictures/picture_file.h"

namespace picswap::fuzz {

namespace {

constexpr long kDisplayStart = 0xA0000;
constexpr long kDisplayBytes = kScreenWidth * kScreenHeight;
// The largest input the pipe is made to hold whole (a full picture is 64,007 bytes).
constexpr int kPipeBytes = 1 << 20;

using Pixels = decltype(VideoState::pixels);

long WordAt(const std::uint8_t* data, std::size_t at) { return data[at] | (data[at + 1] << 8); }

// The screen as the loader must leave it, worked out byte by byte from the format.
Pixels ExpectedPixels(Pixels pixels, const std::uint8_t* data, std::size_t size) {
  if (size < 7) return pixels;
  const long target = WordAt(data, 1) * 16 + WordAt(data, 3);
  const long available = std::min<long>(WordAt(data, 5), static_cast<long>(size) - 7);
  for (long i = 0; i < available; ++i) {
    const long pixel = target + i - kDisplayStart;
    if (pixel >= 0 && pixel < kDisplayBytes) pixels[pixel] = data[7 + i];
  }
  return pixels;
}

// Loads the input through a pipe and returns what the loader left in it.
std::string LoadThroughPipe(Pc& pc, const FuzzDataDir& dir, const std::uint8_t* data,
                            std::size_t size, int& error) {
  const std::string path = dir.File("PIPE.grh");
  // Our own read end keeps the pipe and its bytes alive after the writer has gone.
  const int ours = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
  FUZZ_CHECK(ours >= 0 && writer >= 0);
  FUZZ_CHECK(fcntl(writer, F_SETPIPE_SZ, kPipeBytes) >= kPipeBytes);
  FUZZ_CHECK(size == 0 || write(writer, data, size) == static_cast<ssize_t>(size));
  close(writer);  // the loader then meets the end of the data, as in a file
  error = ErrorOf([&] { LoadPicture(pc, "pipe.GRH"); });
  std::string left(size, '\0');
  const ssize_t got = read(ours, left.data(), left.size());
  left.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  close(ours);
  return left;
}

}  // namespace

int FuzzPicture(const std::uint8_t* data, std::size_t size) {
  static FuzzMachine machine;
  static const bool pipeMade = mkfifo(machine.dir.File("PIPE.grh").c_str(), 0600) == 0;
  FUZZ_CHECK(pipeMade);
  if (size > kPipeBytes) return -1;  // longer than any header can use; not worth the pipe
  Pc& pc = machine.pc;
  machine.dir.Write("RIREZ.grh", std::string_view(reinterpret_cast<const char*>(data), size));

  // A screen whose every pixel tells its place, so a misplaced byte shows.
  for (std::size_t i = 0; i < pc.video.pixels.size(); ++i) {
    pc.video.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  }
  const VideoState before = pc.video;
  const Pixels expected = ExpectedPixels(before.pixels, data, size);
  const bool complete = size >= 7 && size >= 7 + static_cast<std::size_t>(WordAt(data, 5));

  const int error = ErrorOf([&] { LoadPicture(pc, "rirez.grh"); });
  FUZZ_CHECK(error == (complete ? 0 : 54));
  FUZZ_CHECK(pc.video.pixels == expected);
  // The guard: everything of the display around the frame is as it was.
  FUZZ_CHECK(pc.video.registers == before.registers);
  FUZZ_CHECK(SameCells(pc.video, before));
  FUZZ_CHECK(pc.video.mode == before.mode && pc.video.textColumns == before.textColumns);

  // The same bytes once more through a pipe: a pipe is no picture file, refused before a byte is
  // read, with the display as the file left it and every byte still in the pipe.
  int pipeError = -1;
  const std::string left = LoadThroughPipe(pc, machine.dir, data, size, pipeError);
  FUZZ_CHECK(pipeError == 57);
  FUZZ_CHECK(pc.video.pixels == expected);
  FUZZ_CHECK(left == std::string(data, data + size));
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzPicture)
