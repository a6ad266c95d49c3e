// SPDX-License-Identifier: MIT
// Reading the score file back: the reading rules, positions, the move count of a line, and bad
// input of every kind.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/run_time_error.h"
#include "scores/score_file.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

// Pads a text with blanks to kListedLineWidth, the width every text the reader returns has, so an
// expected "ab" compares equal to the reader's padded "ab".
std::string Listed(std::string text) {
  text.resize(kListedLineWidth, ' ');
  return text;
}

// Kept side by side: positions[n] is where the line in texts[n] began.
struct ReadLines {
  std::vector<std::string> texts;
  std::vector<std::int64_t> positions;
};

// Takes Position before each ReadLine, so each recorded position is the start of the line read
// next; it stops at EndOfText because reading past the text throws.
ReadLines ReadAll(const TempDataDir& dir) {
  ScoreFileReader reader(DataFiles(dir.Path()), kScoreFileName);
  ReadLines lines;
  while (!reader.EndOfText()) {
    lines.positions.push_back(reader.Position());
    lines.texts.push_back(reader.ReadLine().text);
  }
  reader.Close();
  return lines;
}

struct ReadCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> texts;
  std::vector<std::int64_t> positions;
};

// Positions count from 1: in "ab\r\ncd\r\n" the second line starts at 5, after a, b, CR and LF. A
// lone CR is one byte, so in "ab\rcd" it is 4. In the long-line case, 50 x plus CR LF is 52 bytes,
// so "y" starts at 53.
TEST(ScoreReader, FollowsTheReadingRules) {
  const ReadCase cases[] = {
      {"empty file", "", {}, {}},
      {"CR LF lines", "ab\r\ncd\r\n", {"ab", "cd"}, {1, 5}},
      {"CR alone ends a line", "ab\rcd", {"ab", "cd"}, {1, 4}},
      {"a lone LF is a character", "ab\ncd\r\n", {"ab\ncd"}, {1}},
      {"LF after CR LF starts a line", "ab\r\n\ncd", {"ab", "\ncd"}, {1, 5}},
      {"NULs are dropped", std::string("a\0b\r\n\0", 6), {"ab", ""}, {1, 6}},
      {"last line without CR LF", "ab\r\ncd", {"ab", "cd"}, {1, 5}},
      {"1Ah ends the text", "ab\r\ncd\x1A" "ef\r\n", {"ab", "cd"}, {1, 5}},
      {"1Ah at a line start", "ab\r\n\x1A" "cd", {"ab"}, {1}},
      {"1Ah first", "\x1A" "ab", {}, {}},
      {"blank line", "\r\n", {""}, {1}},
      {"long line cut to 39", std::string(50, 'x') + "\r\ny", {std::string(39, 'x'), "y"},
       {1, 53}},
  };
  for (const ReadCase& c : cases) {
    TempDataDir dir;
    dir.Write("SCORE.DAT", c.bytes);
    const ReadLines lines = ReadAll(dir);
    std::vector<std::string> expected;
    for (const std::string& text : c.texts) {
      expected.push_back(Listed(text));
    }
    EXPECT_EQ(lines.texts, expected) << c.what;
    EXPECT_EQ(lines.positions, c.positions) << c.what;
  }
}

// "first\r\n" is 7 bytes, so the second line starts at 8. Its 8 bytes end at 16, where Position
// stands after it is read again.
TEST(ScoreReader, ReturnsToALinePositionBeyond32Bits) {
  TempDataDir dir;
  dir.Write("SCORE.DAT", "first\r\nsecond\r\nthird");
  ScoreFileReader reader(DataFiles(dir.Path()), kScoreFileName);
  (void)reader.ReadLine();
  const std::int64_t second = reader.Position();
  EXPECT_EQ(second, 8);
  (void)reader.ReadLine();
  (void)reader.ReadLine();
  EXPECT_TRUE(reader.EndOfText());
  // Reading past the end of the text fails.
  EXPECT_THROW((void)reader.ReadLine(), RunTimeError);
  reader.Seek(second);
  EXPECT_EQ(reader.ReadLine().text, Listed("second"));
  EXPECT_EQ(reader.Position(), 16);
  // A position far past 32 KB (and past 4 GB) is a position like any other: the end of the file.
  reader.Seek(std::int64_t{5} << 32);
  EXPECT_TRUE(reader.EndOfText());
  // Seek(0) fails with a RunTimeError, while any position from 1 on, even past the end, is
  // accepted.
  EXPECT_THROW(reader.Seek(0), RunTimeError);
}

// The constructor itself throws, so the reader is never used.
TEST(ScoreReader, AMissingFileIsError53) {
  TempDataDir dir;
  try {
    ScoreFileReader reader(DataFiles(dir.Path()), kScoreFileName);
    ADD_FAILURE() << "opened a missing file";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::FileNotFound);
  }
}

// Writes one line, reads it and returns nullopt when it holds no count. It returns -999 when the
// count exists but has no Value, which the 30-nine case uses.
std::optional<std::int64_t> CountOf(const std::string& line) {
  TempDataDir dir;
  dir.Write("SCORE.DAT", line);
  ScoreFileReader reader(DataFiles(dir.Path()), kScoreFileName);
  const std::optional<ListedMoveCount> count = reader.ReadLine().moveCount;
  if (!count) {
    return std::nullopt;
  }
  return count->Value().value_or(-999);
}

// Only a number standing apart is a count: "R2D2" gives nothing and is passed over for 44. In
// "Bob2 - 12x x-3 1-2 --4" every run of digits touches other characters or a stray sign, so the
// line has no count.
TEST(ScoreReader, TheMoveCountIsTheLastNumberOnTheLine) {
  const std::string fourteen = "ABCDEFGHIJKLMN";
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "Ann", 57)), 57);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "", 0)), 0);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "ABCDEFGHIJKLM", 32767)), 32767);
  // Names that push the count past the 39 shown characters keep their real count.
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", fourteen, 40)), 40);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "Fifteen letters", 41)), 41);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "Player 12345678 the second", 42)), 42);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", std::string(255, 'z'), 43)), 43);
  // Digits inside a word, and a name holding a number, do not hide the count after them.
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "R2D2", 44)), 44);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "Ann 99", 45)), 45);
  EXPECT_EQ(CountOf(ScoreLineBytes("RIREZ", "Neg", -5)), -5);
  EXPECT_EQ(CountOf("RIREZ  Bob  007  "), 7);
  EXPECT_EQ(CountOf("RIREZ  Bob  -0"), 0);
  EXPECT_EQ(CountOf("x\t12\n"), 12);
  // Lines without a number have no count at all.
  EXPECT_EQ(CountOf("\r\n"), std::nullopt);
  EXPECT_EQ(CountOf("RIREZ  Bob"), std::nullopt);
  EXPECT_EQ(CountOf("RIREZ  Bob2 - 12x x-3 1-2 --4"), std::nullopt);
  // A count of any size is read; one beyond 64 bits has no Value but still compares.
  EXPECT_EQ(CountOf("x 123456789012"), 123456789012);
  // Thirty nines exceed 64 bits, so Value is empty and CountOf gives -999.
  EXPECT_EQ(CountOf("x " + std::string(30, '9')), -999);
}

// Feeds the bytes one at a time and dereferences Finish, so every string given here must hold a
// number.
ListedMoveCount Count(const std::string& text) {
  MoveCountScanner scanner;
  for (const char c : text) {
    scanner.Feed(static_cast<std::uint8_t>(c));
  }
  return *scanner.Finish();
}

// Every ordered pair is checked, a value with itself included, which must not be lower. Two counts
// beyond 64 bits, 41 nines and 1 followed by 60 zeros, still order by size.
TEST(ScoreReader, MoveCountsCompareBySizeWhateverTheirLength) {
  const std::string ordered[] = {"-" + std::string(50, '9'), "-100000", "-2", "0", "1", "999",
                                 "1000", "70000", std::string(41, '9'), "1" + std::string(60, '0')};
  for (std::size_t a = 0; a < std::size(ordered); ++a) {
    for (std::size_t b = 0; b < std::size(ordered); ++b) {
      EXPECT_EQ(IsLower(Count(ordered[a]), Count(ordered[b])), a < b)
          << ordered[a] << " < " << ordered[b];
    }
  }
}

// "RIREZ  " is 7 characters, so 32 q fill the 39 shown. The capacity bound shows the 3 MB line is
// not held whole, yet the 77 after it is still read.
TEST(ScoreReader, AMegabyteLineWithoutCRKeepsOnlyWhatIsShown) {
  TempDataDir dir;
  std::string bytes = "RIREZ  " + std::string(3'000'000, 'q') + " 77 ";
  dir.Write("SCORE.DAT", bytes + "\r\nnext 5\r\n");
  ScoreFileReader reader(DataFiles(dir.Path()), kScoreFileName);
  const ListedLine line = reader.ReadLine();
  EXPECT_EQ(line.text, "RIREZ  " + std::string(32, 'q'));
  EXPECT_LE(line.text.capacity(), 64u);
  EXPECT_EQ(line.moveCount->Value(), 77);
  EXPECT_EQ(reader.ReadLine().text, Listed("next 5"));
  EXPECT_TRUE(reader.EndOfText());
}

// With no 1Ah, end is npos and the position bound holds for any line.
TEST(ScoreReader, RandomBytesReadToTheEndOfTheText) {
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(20000, '\0');
    for (char& byte : bytes) {
      byte = static_cast<char>(random() & 0xFF);
    }
    TempDataDir dir;
    dir.Write("SCORE.DAT", bytes);
    const std::size_t end = bytes.find('\x1A');
    const ReadLines lines = ReadAll(dir);
    for (std::size_t n = 0; n < lines.texts.size(); ++n) {
      EXPECT_EQ(lines.texts[n].size(), kListedLineWidth);
      // A line may begin at the 1Ah's index but not beyond it.
      EXPECT_LE(static_cast<std::size_t>(lines.positions[n]), end);
    }
  }
}

}  // namespace
}  // namespace picswap::testing
