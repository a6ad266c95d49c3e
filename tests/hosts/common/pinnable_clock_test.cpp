// SPDX-License-Identifier: MIT
// The time of day the hosts give the program: an offset on an underlying clock, which a pin moves
// so that the next read gives the pinned time, from where the clock runs on.
#include "hosts/common/pinnable_clock.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace picswap::testing {
namespace {

TEST(PinnableClock, APinGivesTheNextReadExactlyAndTheClockRunsOnFromThere) {
  PinnableClock clock(100);
  EXPECT_EQ(clock.Read(50), 150);
  clock.Pin(8'000'000);
  EXPECT_EQ(clock.At(60), 160);  // a look does not take the pin
  EXPECT_EQ(clock.Read(70), 8'000'000);
  EXPECT_EQ(clock.Read(170), 8'000'100);
  // Past midnight the clock starts the day again, either way round.
  EXPECT_EQ(clock.Read(70 + 640'000), 0);
  clock.RunFrom(10, kHundredthsPerDay - 5);
  EXPECT_EQ(clock.Read(kHundredthsPerDay - 5), 10);
  EXPECT_EQ(clock.Read(0), 15);
}

TEST(PinnableClock, AnyStartIsTakenModuloADay) {
  EXPECT_EQ(PinnableClock(-1).Read(0), kHundredthsPerDay - 1);
  EXPECT_EQ(PinnableClock(kHundredthsPerDay + 3).Read(kHundredthsPerDay - 1), 2);
  EXPECT_EQ(PinnableClock(2'147'483'647).Read(kHundredthsPerDay - 1),
            (2'147'483'647 % kHundredthsPerDay + kHundredthsPerDay - 1) % kHundredthsPerDay);
}

}  // namespace
}  // namespace picswap::testing
