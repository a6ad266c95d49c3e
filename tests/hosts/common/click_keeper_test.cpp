// SPDX-License-Identifier: MIT
// A click reaches the program even when its press and release arrive together.
#include "hosts/common/click_keeper.h"

#include <gtest/gtest.h>

namespace picswap {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

void Poll(ClickKeeper& keeper, int times) {
  for (int i = 0; i < times; ++i) {
    keeper.Polled();
  }
}

TEST(ClickKeeper, AReleaseWaitsForThreePollsAfterThePress) {
  ClickKeeper keeper;
  keeper.Pressed(kLeft, 1000, 1000);
  for (int polls = 0; polls < ClickKeeper::kPollsHeld; ++polls) {
    EXPECT_FALSE(keeper.ReleaseReady(kLeft, 1000, 1000)) << polls << " polls";
    keeper.Polled();
  }
  EXPECT_TRUE(keeper.ReleaseReady(kLeft, 1000, 1000));
}

TEST(ClickKeeper, AReleaseWaitsAsLongAsTheButtonWasHeld) {
  ClickKeeper keeper;
  // Pressed at 1000, released at 1080, but the program got the press only at 1500.
  keeper.Pressed(kRight, 1000, 1500);
  Poll(keeper, 10);
  EXPECT_EQ(keeper.MsUntilRelease(kRight, 1080, 1500), 80u);
  EXPECT_EQ(keeper.MsUntilRelease(kRight, 1080, 1550), 30u);
  EXPECT_FALSE(keeper.ReleaseReady(kRight, 1080, 1579));
  EXPECT_TRUE(keeper.ReleaseReady(kRight, 1080, 1580));
}

TEST(ClickKeeper, ButtonsAreKeptApart) {
  ClickKeeper keeper;
  keeper.Pressed(kLeft, 0, 0);
  Poll(keeper, ClickKeeper::kPollsHeld);
  keeper.Pressed(kRight, 0, 0);
  EXPECT_TRUE(keeper.ReleaseReady(kLeft, 0, 0));
  EXPECT_FALSE(keeper.ReleaseReady(kRight, 0, 0));
}

TEST(ClickKeeper, AReleaseWithoutAKeptPressGoesAtOnce) {
  ClickKeeper keeper;
  EXPECT_TRUE(keeper.ReleaseReady(kLeft, 5, 5));
  keeper.Pressed(kLeft, 0, 0);
  keeper.Released(kLeft);
  EXPECT_TRUE(keeper.ReleaseReady(kLeft, 5, 5));
  keeper.Pressed(kRight, 0, 0);
  keeper.Clear();
  EXPECT_TRUE(keeper.ReleaseReady(kRight, 5, 5));
  EXPECT_TRUE(keeper.ReleaseReady(8, 5, 5));  // no such button
}

TEST(ClickKeeper, CountsAcrossTheMillisecondClocksWrap) {
  ClickKeeper keeper;
  keeper.Pressed(kLeft, 0xFFFFFFF0u, 0xFFFFFFF0u);
  Poll(keeper, ClickKeeper::kPollsHeld);
  EXPECT_EQ(keeper.MsUntilRelease(kLeft, 0x10u, 0x0u), 16u);
  // A release stamped before its press (clocks disagreeing) waits for no time.
  EXPECT_EQ(keeper.MsUntilRelease(kLeft, 0xFFFFFF00u, 0xFFFFFFF0u), 0u);
}

}  // namespace
}  // namespace picswap
