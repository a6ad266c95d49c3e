// SPDX-License-Identifier: MIT
// The headless run over streams: the --clock text, and a whole exchange of commands and answers.
#include "hosts/headless/run_headless.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "hosts/headless/stream_channel.h"
#include "platform/clock.h"
#include "support/temp_data_dir.h"

namespace picswap {
namespace {

TEST(ParseClock, TakesOnlyHoursMinutesSecondsAndHundredths) {
  EXPECT_EQ(ParseClock("00:00:00.00"), 0);
  // Noon is the default start: 12 hours of 360000 hundredths each.
  EXPECT_EQ(ParseClock("12:00:00.00"), kDefaultStartHundredths);
  // 10 hours is 3600000 hundredths, plus 50, giving 3600050.
  EXPECT_EQ(ParseClock("10:00:00.50"), 3600050);
  // 23*360000 + 59*6000 + 59*100 + 99 = 8639999, the last hundredth of the day.
  EXPECT_EQ(ParseClock("23:59:59.99"), 8639999);
  // Each field must be exactly two digits, in range, with ':' and '.' in their places and nothing
  // extra.
  for (const char* bad :
       {"24:00:00.00", "12:60:00.00", "12:00:60.00", "1:00:00.00", "12:00:00", "12:00:00.000",
        "12-00-00.00", "", "ab:cd:ef.gh", "12:00:00.0x", "-1:00:00.00"}) {
    EXPECT_FALSE(ParseClock(bad).has_value()) << bad;
  }
}

TEST(ReadBoundedLine, CutsHugeLinesAndKeepsTheNextOne) {
  // With a limit of 10, the first line keeps its first 10 characters, is flagged too long, and the
  // rest of it up to the newline is skipped so the next read starts at "run 5".
  std::istringstream in(std::string(100000, 'x') + "\nrun 5\nlast");
  const auto huge = ReadBoundedLine(in, 10);
  ASSERT_TRUE(huge.has_value());
  EXPECT_TRUE(huge->tooLong);
  EXPECT_EQ(huge->text.size(), 10u);
  EXPECT_EQ(ReadBoundedLine(in, 10)->text, "run 5");
  // A last line without a trailing newline is still returned whole.
  const auto last = ReadBoundedLine(in, 10);
  EXPECT_EQ(last->text, "last");
  EXPECT_FALSE(last->tooLong);
  // At end of stream there is no line at all, not an empty one.
  EXPECT_FALSE(ReadBoundedLine(in, 10).has_value());
}

TEST(RunHeadless, AnswersEveryLineAndEndsWithTheExitStatus) {
  const testing::TempDataDir data;  // no pictures: the error screen
  // The "\r" of "text 1\r\n" is dropped, the 10000-character line is refused as too long without
  // being parsed, and the final "text 1" comes after the program has ended, so it gets no answer.
  std::istringstream in(
      "settle\n"
      "text 1\r\n"
      "bogus\n" +
      std::string(10000, 'y') +
      "\n"
      "cell 1 1\n"
      "key x\n"
      "settle\n"
      "text 1\n");
  std::ostringstream out;
  // The return value is the program's exit status, the same 0 written in the last answer.
  EXPECT_EQ(RunHeadless(in, out, data.Path(), kDefaultStartHundredths), 0);
  EXPECT_EQ(out.str(),
            "ok\n"
            "ERROR FOUND                             \n"
            "ok\n"
            "error: unknown command\n"
            "error: line too long\n"
            "69 7\n"
            "ok\n"
            "ok\n"
            "exit 0\n");
}

}  // namespace
}  // namespace picswap
