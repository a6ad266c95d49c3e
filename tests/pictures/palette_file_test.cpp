// SPDX-License-Identifier: MIT
// Palette files: records 1-255, missing bytes as zero, a missing file created empty, entry 0
// untouched, the registers' six bits, and the puzzle palette's tones and discarded keys.
#include "pictures/palette_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "pictures_fixture.h"

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

// The fixture adds a prefill step, so each test can tell entries the load wrote from entries it
// left alone.
class PaletteFileTest : public PicturesFixture {
 protected:
  // Marks every entry, so a test sees which entries a load wrote.
  void PrefillTable(std::uint8_t level) { state.paletteTable.fill(Rgb6{level, level, level}); }
};

TEST_F(PaletteFileTest, EachRecordSetsTheColourOfItsNumberAndEntryZeroStaysAsItWas) {
  // 768 bytes: the last record (bytes 765-767) lies beyond record 255 and is never read.
  std::string bytes = CountingBytes(765) + std::string("\x3F\x3F\x3F", 3);
  dir.Write("tit.pal", bytes);
  // Entry 0 is prefilled with 0, so reading 0 afterwards shows it kept that value and was not
  // loaded from the trailing 0x3F record.
  PrefillTable(0);
  LoadPalette(pc, state.paletteTable, "tit.pal");

  EXPECT_EQ(state.paletteTable[0], (Rgb6{0, 0, 0}));
  for (int index = 1; index <= 255; ++index) {
    // The record for colour index starts at byte 3*(index-1), so colour 1 reads bytes 0 to 2 and
    // colour 255 reads bytes 762 to 764.
    const int at = 3 * (index - 1);
    ASSERT_EQ(state.paletteTable[index],
              (Rgb6{static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]),
                    static_cast<std::uint8_t>(bytes[at + 2])}))
        << "colour " << index;
  }
}

TEST_F(PaletteFileTest, AShortFileReadsZeroForEveryMissingByte) {
  // 100 bytes: colours 1-33 whole, colour 34 only its red (byte 99), 35-255 black.
  dir.Write("RIREZ.pal", std::string(100, '\x2A'));
  // A prefill of 9 separates entry 0, which the load leaves alone, from entries the load
  // zero-fills.
  PrefillTable(9);
  LoadPalette(pc, state.paletteTable, "RIREZ.pal");

  EXPECT_EQ(state.paletteTable[0], (Rgb6{9, 9, 9})) << "entry 0 is never written";
  // Colour 33 takes bytes 96 to 98, all 0x2A, which is 42.
  EXPECT_EQ(state.paletteTable[33], (Rgb6{42, 42, 42}));
  EXPECT_EQ(state.paletteTable[34], (Rgb6{42, 0, 0}));
  for (int index = 35; index <= 255; ++index) {
    ASSERT_EQ(state.paletteTable[index], (Rgb6{0, 0, 0})) << "colour " << index;
  }
}

TEST_F(PaletteFileTest, AMissingFileIsCreatedEmptyAndGivesBlack) {
  // A prefill of 5 shows that the load wrote black into every entry from 1 to 255, not just left
  // them unchanged.
  PrefillTable(5);
  LoadPalette(pc, state.paletteTable, "RIREZ.pal");

  // The loader creates the missing palette file, and it stays at zero bytes.
  ASSERT_TRUE(fs::exists(dir.File("RIREZ.pal")));
  EXPECT_EQ(fs::file_size(dir.File("RIREZ.pal")), 0U);
  for (int index = 1; index <= 255; ++index) {
    ASSERT_EQ(state.paletteTable[index], (Rgb6{0, 0, 0})) << "colour " << index;
  }
}

// A file named rirez.PAL already exists, so the load of RIREZ.pal must find it and read its single
// record of 0x11 bytes.
TEST_F(PaletteFileTest, TheNameIsMatchedWithoutRegardToCaseAndNoSecondFileIsMade) {
  dir.Write("rirez.PAL", std::string(3, '\x11'));
  LoadPalette(pc, state.paletteTable, "RIREZ.pal");

  EXPECT_EQ(state.paletteTable[1], (Rgb6{17, 17, 17}));
  // Either only one of the two names exists, or both resolve to the same file, as they do on a
  // filesystem that ignores case.
  EXPECT_FALSE(fs::exists(dir.File("RIREZ.pal")) && fs::exists(dir.File("rirez.PAL")) &&
               !fs::equivalent(dir.File("RIREZ.pal"), dir.File("rirez.PAL")));
  // The directory still holds exactly one entry, so no second palette file was created.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);
}

TEST_F(PaletteFileTest, AFileThatCannotBeWrittenIsStillRead) {
  // Root ignores permission bits, so the file would stay writable and the test would not check
  // anything.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  dir.Write("tit.pal", std::string(3, '\x07'));
  // With only owner read permission, opening the file for update fails, and the loader must still
  // read the colours from it.
  fs::permissions(dir.File("tit.pal"), fs::perms::owner_read);
  LoadPalette(pc, state.paletteTable, "tit.pal");
  EXPECT_EQ(state.paletteTable[1], (Rgb6{7, 7, 7}));
}

TEST_F(PaletteFileTest, WhatCannotBeOpenedOrCreatedIsARunTimeError) {
  // A directory named like the palette can be neither opened as a file nor created, so the load
  // raises PermissionDenied.
  fs::create_directory(dir.File("tit.pal"));
  EXPECT_EQ(ErrorOf([&] { LoadPalette(pc, state.paletteTable, "tit.pal"); }),
            static_cast<int>(ErrorNumber::PermissionDenied));

  // A machine whose data directory does not exist gets PathNotFound instead.
  Pc elsewhere{host, DataFiles(dir.File("no such directory"))};
  EXPECT_EQ(ErrorOf([&] { LoadPalette(elsewhere, state.paletteTable, "tit.pal"); }),
            static_cast<int>(ErrorNumber::PathNotFound));
}

TEST_F(PaletteFileTest, APipeNamedLikeThePaletteFailsInsteadOfWaiting) {
  // A named pipe takes the palette file's name, so the loader meets a FIFO rather than a regular
  // file.
  ASSERT_EQ(mkfifo(dir.File("tit.pal").c_str(), 0600), 0);
  // Opened for update, a pipe has a writer (the program) but nothing to read.
  EXPECT_NE(ErrorOf([&] { LoadPalette(pc, state.paletteTable, "tit.pal"); }), 0);
}

TEST_F(PaletteFileTest, TheRegistersTakeTheLowSixBitsOfEveryEntry) {
  // The first record, 0x40 0x7F 0xFF, keeps the low six bits 0, 63 and 63; the second, 0x3F 0x00
  // 0x80, gives 63, 0 and 0.
  dir.Write("tit.pal", std::string("\x40\x7F\xFF", 3) + std::string("\x3F\x00\x80", 3));
  LoadPalette(pc, state.paletteTable, "tit.pal");
  // Entry 0 is set here because the load never writes it.
  state.paletteTable[0] = Rgb6{0, 0, 0};
  const auto before = pc.video.generation;
  SetColourRegisters(pc, state.paletteTable);

  EXPECT_EQ(pc.video.registers[0], (Rgb6{0, 0, 0}));
  EXPECT_EQ(pc.video.registers[1], (Rgb6{0, 63, 63}));
  EXPECT_EQ(pc.video.registers[2], (Rgb6{63, 0, 0}));
  // Colour 3 has no bytes in the six-byte file, so it loaded as zero.
  EXPECT_EQ(pc.video.registers[3], (Rgb6{0, 0, 0}));
  EXPECT_EQ(state.paletteTable[1], (Rgb6{64, 127, 255})) << "the table keeps the bytes as read";
  // The generation counter must rise, so the display can see that the registers changed.
  EXPECT_GT(pc.video.generation, before);
}

TEST_F(PaletteFileTest, ThePuzzlePaletteSoundsThreeTonesAndDiscardsTheKeysTypedMeanwhile) {
  dir.Write("RIREZ.pal", CountingBytes(765));
  std::vector<int> divisors;
  // The observer records the divisor of each tone the timer is asked to play.
  pc.toneTimer.SetObserver([&](std::int64_t, int divisor, int) { divisors.push_back(divisor); });
  int typed = 0;
  // While the loader polls the host, up to five 'x' keys are typed; a key counts only when Push
  // accepts it.
  host.onPoll = [&](Pc& machine) {
    if (typed < 5 && machine.keyboard.Push(Key('x'))) ++typed;
  };
  // A key already waiting before the load must be discarded as well.
  pc.keyboard.Push(Key('a'));
  LoadPuzzlePalette(pc, state.paletteTable);
  // Typing stops before the checks, so an empty keyboard shows that LoadPuzzlePalette dropped the
  // keys.
  host.onPoll = nullptr;
  // The tone timer is moved a second past the host's clock, so the tones the load scheduled reach
  // the observer.
  pc.toneTimer.AdvanceTo(host.NowNs() + 1'000'000'000);

  EXPECT_GT(typed, 0) << "keys arrived while the palette was being loaded";
  EXPECT_TRUE(pc.keyboard.Empty());
  ASSERT_EQ(divisors.size(), 3U);
  // The divisors are the timer input of 1193182 divided by 100, 200 and 500, with a tolerance of 1
  // for rounding; 1193182/100 is 11931.
  EXPECT_NEAR(divisors[0], 1193182 / 100, 1);
  EXPECT_NEAR(divisors[1], 1193182 / 200, 1);
  EXPECT_NEAR(divisors[2], 1193182 / 500, 1);
  // CountingBytes makes the first record 1, 2, 3, and the registers show colour 1 loaded from it.
  EXPECT_EQ(pc.video.registers[1], (Rgb6{1, 2, 3}));
  EXPECT_EQ(pc.video.registers[255], state.paletteTable[255]);
}

}  // namespace
}  // namespace picswap::testing
