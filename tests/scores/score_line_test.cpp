// SPDX-License-Identifier: MIT
// The bytes of a score line: the print-zone layout for names of every zone length.
#include <gtest/gtest.h>

#include <string>

#include "scores/score_file.h"

namespace picswap::testing {
namespace {

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

struct LineCase {
  std::string name;
  std::int16_t moves;
  std::string expected;
};

TEST(ScoreLine, NamesOfEveryZoneLengthLayOutInPrintZones) {
  const std::string thirteen = "ABCDEFGHIJKLM";
  const std::string fourteen = "ABCDEFGHIJKLMN";
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  const LineCase cases[] = {
      // Empty name: the second zone gets a full 14 blanks; the sign sits in column 29.
      {"", 7, "RIREZ" + Blanks(9) + Blanks(14) + " 7 \r\n"},
      // The example of three letters and 57 moves: 34 bytes, the digits in columns 30-31.
      {"Ann", 57, "RIREZ" + Blanks(9) + "Ann" + Blanks(11) + " 57 \r\n"},
      {thirteen, 12345, "RIREZ" + Blanks(9) + thirteen + " " + " 12345 \r\n"},
      // Fourteen fills its zone exactly, so a whole zone of blanks follows: digits from column 44.
      {fourteen, 40, "RIREZ" + Blanks(9) + fourteen + Blanks(14) + " 40 \r\n"},
      {thirty, 0, "RIREZ" + Blanks(9) + thirty + Blanks(12) + " 0 \r\n"},
      {"Neg", -3, "RIREZ" + Blanks(9) + "Neg" + Blanks(11) + "-3 \r\n"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ScoreLineBytes("RIREZ", c.name, c.moves), c.expected) << "name of " << c.name.size();
  }
  EXPECT_EQ(ScoreLineBytes("RIREZ", "Ann", 57).size(), 34u);
  EXPECT_EQ(ScoreLineBytes("RIREZ", "Ann", 57).substr(29, 2), "57");
  EXPECT_EQ(ScoreLineBytes("RIREZ", fourteen, 40).substr(43, 2), "40");
}

TEST(ScoreLine, ANameCannotEndTheLineOrTheText) {
  // Whatever a caller passes, a CR or 1Ah in the name is stored as a blank; other bytes stay,
  // and a control character does not count towards the zone.
  EXPECT_EQ(ScoreLineBytes("RIREZ", "a\rb\x1A" "c\x01", 5),
            "RIREZ" + Blanks(9) + "a b c\x01" + Blanks(9) + " 5 \r\n");
}

}  // namespace
}  // namespace picswap::testing
