// SPDX-License-Identifier: MIT
// ClockSeconds: seconds since midnight in single precision, read at a poll point.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/poll_point.h"

namespace picswap::testing {
namespace {

class CountingPoll : public PollPoint {
 public:
  void Poll() override { ++polls; }
  void WaitForToneTimer() override {}
  int polls = 0;
};

TEST(ClockSeconds, SecondsSinceMidnightWithHundredths) {
  struct Case {
    std::int32_t hundredths;
    float seconds;
  };
  const Case cases[] = {
      {0, 0.0f},
      {(10 * 3600) * 100 + 50, 36000.5f},  // 10:00:00.50
      {8'639'999, 86399.99f},              // 23:59:59.99, rounded to single precision
      {4'320'025, 43200.25f},
  };
  for (const Case& c : cases) {
    CountingPoll poll;
    Clock clock(poll, [&] { return c.hundredths; });
    EXPECT_EQ(clock.ClockSeconds(), c.seconds) << c.hundredths;
    EXPECT_EQ(poll.polls, 1) << "reading the clock is a poll point";
  }
}

}  // namespace
}  // namespace picswap::testing
