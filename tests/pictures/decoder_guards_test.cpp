// SPDX-License-Identifier: MIT
// The converter's checks before the decoder: a JPEG Huffman table of more than 256 symbols (the
// decoder would write past its arrays), a JPEG scan that decodes with a table never defined (the
// decoder would read memory it never set up) and a PNG whose first image data chunk is empty (the
// decoder would copy to a null pointer) are refused, found where the decoder finds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#ifdef PICSWAP_HAVE_CONVERTER
#include "image_decoding.h"
#include "jpeg_tables.h"
#include "png_chunks.h"

namespace picswap::convert {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Segment(std::uint8_t marker, const Bytes& body) {
  const std::size_t length = body.size() + 2;
  return Join({{0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                static_cast<std::uint8_t>(length & 0xFF)},
               body});
}

// One table of the class and number given (DC 0 by default) holding `symbols` symbols of code
// lengths 15 and 16, then the symbols.
Bytes Table(int symbols, std::uint8_t classAndNumber = 0x00) {
  Bytes table(17, 0);
  table[0] = classAndNumber;
  table[16] = static_cast<std::uint8_t>(std::min(symbols, 255));
  table[15] = static_cast<std::uint8_t>(symbols - table[16]);
  table.resize(table.size() + symbols, 0);
  return table;
}

const Bytes kStart{0xFF, 0xD8};
const Bytes kEnd{0xFF, 0xD9};

TEST(JpegTables, TablesOfMoreThan256SymbolsAreFoundWhereverTheDecoderMeetsThem) {
  const Bytes tooLarge = Segment(0xC4, Table(257));
  // An APP segment whose payload holds the bytes of a DHT marker: it is skipped, not read.
  Bytes hiddenInApp{0xFF, 0xC4, 0x01, 0x13, 0x00};
  hiddenInApp.resize(40, 0xFF);
  const Bytes tables = Segment(0xC4, Join({Table(2, 0x00), Table(2, 0x10)}));
  const Bytes scan = Join({Segment(0xDA, {1, 1, 0, 0, 63, 0}), {0x12, 0xFF, 0x00, 0x34, 0xFF,
                                                                0xD0, 0x56}});
  struct Case {
    const char* what;
    Bytes file;
    bool fits;
  };
  const Case cases[] = {
      {"256 symbols", Join({kStart, Segment(0xC4, Table(256)), kEnd}), true},
      {"257 symbols", Join({kStart, tooLarge, kEnd}), false},
      {"second table of a segment", Join({kStart, Segment(0xC4, Join({Table(3), Table(300)}))}),
       false},
      {"fill bytes and junk before the marker", Join({kStart, {0x00, 0x17, 0xFF, 0xFF}, tooLarge}),
       false},
      {"DHT bytes inside an APP segment", Join({kStart, Segment(0xE1, hiddenInApp), kEnd}), true},
      {"after a scan's coded data", Join({kStart, tables, scan, tooLarge, kEnd}), false},
      {"after the end of the image", Join({kStart, kEnd, tooLarge}), true},
      {"start marker after fill bytes", Join({{0xFF, 0xFF}, kStart, tooLarge}), false},
      {"cut off inside the counts", Join({kStart, {0xFF, 0xC4, 0x01, 0x13, 0x00, 0xFF}}), true},
      {"not a JPEG file", Join({{0x89, 'P', 'N', 'G'}, tooLarge}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JpegHuffmanTablesSound(c.file), c.fits) << c.what;
  }
}

// A scan with components using DC table 1 and AC table 2, its spectral start and approximation.
Bytes ScanUsingTables(std::uint8_t spectralStart, std::uint8_t approximation) {
  return Segment(0xDA, {1, 1, 0x12, spectralStart, 63, approximation});
}

TEST(JpegTables, AScanMayDecodeOnlyWithTablesDefinedBeforeIt) {
  const Bytes dc1 = Segment(0xC4, Table(2, 0x01));
  const Bytes ac2 = Segment(0xC4, Table(2, 0x12));
  const Bytes baseline = Segment(0xC0, {8, 0, 8, 0, 8, 1, 1, 0x11, 0});
  const Bytes progressive = Segment(0xC2, {8, 0, 8, 0, 8, 1, 1, 0x11, 0});
  struct Case {
    const char* what;
    Bytes file;
    bool sound;
  };
  const Case cases[] = {
      {"sequential, both defined", Join({kStart, baseline, dc1, ac2, ScanUsingTables(0, 0)}), true},
      {"sequential, no AC table", Join({kStart, baseline, dc1, ScanUsingTables(0, 0)}), false},
      {"sequential, AC table after the scan",
       Join({kStart, baseline, dc1, ScanUsingTables(0, 0), ac2}), false},
      {"progressive DC, no AC table", Join({kStart, progressive, dc1, ScanUsingTables(0, 0)}), true},
      {"progressive DC, no DC table", Join({kStart, progressive, ac2, ScanUsingTables(0, 0)}), false},
      {"progressive DC refinement, no tables", Join({kStart, progressive, ScanUsingTables(0, 0x10)}),
       true},
      {"progressive AC, no AC table", Join({kStart, progressive, dc1, ScanUsingTables(1, 0)}), false},
      {"progressive AC, AC table", Join({kStart, progressive, ac2, ScanUsingTables(1, 0)}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JpegHuffmanTablesSound(c.file), c.sound) << c.what;
  }
}

Bytes Chunk(const char* type, std::size_t length) {
  Bytes chunk{0, 0, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
  chunk.insert(chunk.end(), type, type + 4);
  chunk.resize(chunk.size() + length + 4, 0);  // data and checksum
  return chunk;
}

TEST(PngChunks, AnEmptyFirstImageDataChunkIsFoundWhereTheDecoderMeetsIt) {
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const Bytes header = Chunk("IHDR", 13);
  struct Case {
    const char* what;
    Bytes file;
    bool empty;
  };
  const Case cases[] = {
      {"empty first IDAT", Join({signature, header, Chunk("IDAT", 0), Chunk("IEND", 0)}), true},
      {"after other chunks", Join({signature, header, Chunk("PLTE", 9), Chunk("IDAT", 0)}), true},
      {"IDAT with data", Join({signature, header, Chunk("IDAT", 5), Chunk("IDAT", 0)}), false},
      {"IDAT bytes inside a chunk", Join({signature, header, Chunk("tEXt", 0)}), false},
      {"after IEND", Join({signature, header, Chunk("IEND", 0), Chunk("IDAT", 0)}), false},
      {"cut off", Join({signature, {0, 0, 0, 0, 'I', 'D', 'A'}}), false},
      {"not a PNG file", Join({{0xFF, 0xD8}, Chunk("IDAT", 0)}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PngFirstImageDataIsEmpty(c.file), c.empty) << c.what;
  }
}

// The inputs the decoding fuzzer found: the decoder is never reached, and says why.
TEST(DecoderGuards, TheFuzzersFindingsAreRefusedWithAReason) {
  const std::filesystem::path dir =
      std::filesystem::path(PICSWAP_SOURCE_DIR) / "tests" / "fixtures" / "fuzz" / "image_decode";
  const std::map<std::string, std::string> reasons = {
      {"huffman-table-of-257-symbols.jpg", "a broken JPEG file (a bad Huffman table)"},
      {"png-empty-first-image-data.png", "a PNG file whose first image data chunk is empty"},
      {"jpeg-scan-with-undefined-table.jpg", "a broken JPEG file (a bad Huffman table)"},
      {"pnm-header-number-overflow.ppm", "not a PNG or JPEG file"},
  };
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    RgbImage image;
    ASSERT_EQ(reasons.count(entry.path().filename().string()), 1u) << entry.path();
    EXPECT_EQ(DecodeImage(bytes, image), reasons.at(entry.path().filename().string()));
  }
}

}  // namespace
}  // namespace picswap::convert
#else
TEST(DecoderGuards, NeedTheConverter) { GTEST_SKIP() << "picswap-convert is not built"; }
#endif
