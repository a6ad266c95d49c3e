// SPDX-License-Identifier: MIT
// The buttons a host holds, and what changed between two sets of them.
#include "hosts/common/button_set.h"

#include <gtest/gtest.h>

namespace picswap {
namespace {

TEST(ButtonSet, TellsWhatWasPressedAndLetGoOnTheWayToAnotherSet) {
  ButtonSet held;
  held.Press(kLeftButton);
  held.Press(kMiddleButton);
  held.Press(8);  // not a button
  EXPECT_EQ(held.Bits(), kLeftButton | kMiddleButton);
  const ButtonSet next(kRightButton | kMiddleButton | 16);
  EXPECT_EQ(held.PressedIn(next), ButtonSet(kRightButton));
  EXPECT_EQ(held.ReleasedIn(next), ButtonSet(kLeftButton));
  EXPECT_EQ(held.Without(next), ButtonSet(kLeftButton));
  held.Release(kLeftButton);
  EXPECT_TRUE(held.Holds(kMiddleButton));
  EXPECT_FALSE(held.Holds(kLeftButton));
  EXPECT_EQ(held.PressedIn(held), ButtonSet());
}

}  // namespace
}  // namespace picswap
