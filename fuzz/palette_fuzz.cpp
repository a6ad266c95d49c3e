// SPDX-License-Identifier: MIT
// Fuzzes the palette loader: any bytes as a palette file load without a failure, fill palette
// entries 1-255 from the first 765 bytes (zero where the file is short), never touch entry 0,
// and give the colour registers the low six bits of each level; nothing else on the display moves.
#include "fuzz_support.h"
#include "pictures/palette_file.h"

namespace picswap::fuzz {

int FuzzPalette(const std::uint8_t* data, std::size_t size) {
  static FuzzMachine machine;
  Pc& pc = machine.pc;
  GameState& state = machine.state;
  const std::string file(reinterpret_cast<const char*>(data), size);
  machine.dir.Write("tit.pal", file);

  const Rgb6 entryZero{77, 88, 99};
  state.paletteTable[0] = entryZero;
  const VideoState before = pc.video;

  FUZZ_CHECK(ErrorOf([&] { LoadPalette(pc, state.paletteTable, "TIT.PAL"); }) == 0);
  SetColourRegisters(pc, state.paletteTable);

  const auto byteAt = [&](std::size_t at) -> std::uint8_t { return at < size ? data[at] : 0; };
  const auto low = [](std::uint8_t level) { return static_cast<std::uint8_t>(level & 63); };
  FUZZ_CHECK(state.paletteTable[0] == entryZero);
  FUZZ_CHECK(pc.video.registers[0] == (Rgb6{low(77), low(88), low(99)}));
  for (std::size_t index = 1; index <= 255; ++index) {
    const std::size_t at = 3 * (index - 1);
    const Rgb6 levels{byteAt(at), byteAt(at + 1), byteAt(at + 2)};
    FUZZ_CHECK(state.paletteTable[index] == levels);
    FUZZ_CHECK(pc.video.registers[index] ==
               (Rgb6{low(levels.red), low(levels.green), low(levels.blue)}));
  }
  FUZZ_CHECK(pc.video.pixels == before.pixels);
  FUZZ_CHECK(SameCells(pc.video, before));
  FUZZ_CHECK(pc.video.mode == before.mode);
  // The file is read, never written.
  FUZZ_CHECK(machine.dir.Read("tit.pal") == file);
  return 0;
}

}  // namespace picswap::fuzz

PICSWAP_FUZZ_TARGET(picswap::fuzz::FuzzPalette)
