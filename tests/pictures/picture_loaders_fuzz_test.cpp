// SPDX-License-Identifier: MIT
// Truncated and random palette and picture files: the loaders fail only as the format says, and
// write nothing but the palette entries 1-255 and the display memory a header addresses.
#include <random>

#include "pictures/palette_file.h"
#include "pictures/picture_file.h"
#include "pictures_fixture.h"

namespace picswap::testing {
namespace {

// The number of random files tried by each test.
constexpr int kPictureCases = 3000;
constexpr int kPaletteCases = 1500;

class LoaderFuzzTest : public PicturesFixture {
 protected:
  LoaderFuzzTest() { pc.screen.SetScreenMode(ScreenMode::Graphics); }

  // Each byte is the low eight bits of the next generator output.
  std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(generator() & 0xFF);
    return bytes;
  }
  // Both bounds are inclusive.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator); }

  // A header that lands near or in the display memory most of the time, anywhere otherwise.
  std::uint16_t Segment() {
    // Four equally likely choices: the display segment itself, a segment near it, 0xFFFF, or any
    // segment at all.
    switch (Pick(0, 3)) {
      case 0: return 0xA000;
      case 1: return static_cast<std::uint16_t>(Pick(0x9000, 0xB000));
      case 2: return 0xFFFF;
      default: return static_cast<std::uint16_t>(Pick(0, 0xFFFF));
    }
  }
  std::uint16_t Length() {
    // Half the lengths are short, up to 700; the rest may be anything up to 0xFFFF.
    return static_cast<std::uint16_t>(Pick(0, 1) == 0 ? Pick(0, 700) : Pick(0, 0xFFFF));
  }

  // A fixed seed makes every run produce the same files, so a failing case number can be
  // reproduced.
  std::mt19937 generator{20240611};
};

TEST_F(LoaderFuzzTest, PictureFilesWriteOnlyWhereTheirHeaderPointsInsideTheDisplay) {
  for (int n = 0; n < kPictureCases; ++n) {
    const std::uint16_t segment = Segment();
    const std::uint16_t offset = static_cast<std::uint16_t>(Pick(0, 0xFFFF));
    const std::uint16_t length = Length();
    // Up to 20 extra data bytes follow the length, and the marker is random.
    std::string file = PictureFile(segment, offset, length, RandomBytes(length + Pick(0, 20)),
                                   static_cast<std::uint8_t>(Pick(0, 255)));
    // About one file in three is cut at a random size, which may fall inside the header.
    if (Pick(0, 2) == 0) file.resize(Pick(0, static_cast<int>(file.size())));
    dir.Write("RIREZ.grh", file);

    const auto screenBefore = pc.video.pixels;
    const auto registersBefore = pc.video.registers;
    auto expected = screenBefore;
    const long target = segment * 16L + offset;
    // Data bytes actually present: the file size less the 7-byte header, capped at the length.
    // When the header itself is cut this is negative and the loop writes nothing.
    const long available = std::min<long>(length, static_cast<long>(file.size()) - 7);
    for (long i = 0; i < available; ++i) {
      // Only bytes whose address lands within the 64000 display pixels are expected on screen.
      const long pixel = target + i - 0xA0000;
      if (pixel >= 0 && pixel < 64000) expected[pixel] = static_cast<std::uint8_t>(file[7 + i]);
    }
    // Anything short of the header plus the full length must raise 54.
    const bool complete = file.size() >= 7U + length;

    const int error = ErrorOf([&] { LoadPicture(pc, "RIREZ.grh"); });
    ASSERT_EQ(error, complete ? 0 : 54) << "case " << n;
    ASSERT_TRUE(pc.video.pixels == expected) << "case " << n;
    // Loading a picture must leave the colour registers unchanged.
    ASSERT_TRUE(pc.video.registers == registersBefore) << "case " << n;
    ASSERT_EQ(pc.video.mode, ScreenMode::Graphics);
  }
}

TEST_F(LoaderFuzzTest, PaletteFilesFillEntriesOneTo255AndTheRegistersGetSixBits) {
  for (int n = 0; n < kPaletteCases; ++n) {
    // Half the sizes are anywhere from 0 to 800 bytes; the rest cluster around the full 765.
    const std::string file = RandomBytes(Pick(0, 1) == 0 ? Pick(0, 800) : Pick(760, 770));
    dir.Write("tit.pal", file);
    // Entry 0 gets a sentinel value, which must survive the load.
    state.paletteTable[0] = Rgb6{77, 88, 99};
    const auto pixelsBefore = pc.video.pixels;

    ASSERT_EQ(ErrorOf([&] { LoadPalette(pc, state.paletteTable, "tit.pal"); }), 0) << "case " << n;
    SetColourRegisters(pc, state.paletteTable);

    ASSERT_EQ(state.paletteTable[0], (Rgb6{77, 88, 99}));
    for (int index = 1; index <= 255; ++index) {
      const auto at = [&](std::size_t i) -> std::uint8_t {
        return i < file.size() ? static_cast<std::uint8_t>(file[i]) : 0;
      };
      const std::size_t first = 3 * (index - 1);
      // Bytes past the end of the file read as zero.
      ASSERT_EQ(state.paletteTable[index], (Rgb6{at(first), at(first + 1), at(first + 2)}))
          << "case " << n << " colour " << index;
      // The registers hold each level's low six bits.
      ASSERT_EQ(pc.video.registers[index],
                (Rgb6{static_cast<std::uint8_t>(at(first) & 63),
                      static_cast<std::uint8_t>(at(first + 1) & 63),
                      static_cast<std::uint8_t>(at(first + 2) & 63)}));
    }
    // Loading a palette and setting the registers must leave the pixels unchanged.
    ASSERT_TRUE(pc.video.pixels == pixelsBefore);
  }
}

}  // namespace
}  // namespace picswap::testing
