// SPDX-License-Identifier: MIT
// The idle and pacing rule: no wait while the program answers, presentation once the drawing is
// done, and waits that end at every moment the host has to act.
#include "hosts/common/pacing.h"

#include <gtest/gtest.h>

namespace picswap::testing {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kFrameNs = 16 * kMs;

// A host's loop: each poll point a microsecond after the last, presenting whenever told.
class PacingFixture : public ::testing::Test {
 protected:
  // One poll point; returns whether it presented.
  bool Poll(Pacing::PollKind kind = Pacing::PollKind::Poll) {
    now_ += 1000;
    pacing_.Polled(now_, view_, kind);
    if (!pacing_.PresentNow(now_)) {
      return false;
    }
    pacing_.Presented(now_);
    ++presents_;
    return true;
  }
  // Polls until the rule lets the host wait; returns the poll points that took.
  int PollUntilWaiting() {
    int polls = 0;
    while (pacing_.PollWaitNs(now_) == 0 && polls < 10'000) {
      Poll();
      ++polls;
    }
    return polls;
  }
  void Draw() { ++view_.video; }

  Pacing pacing_{kFrameNs};
  ProgramView view_;
  std::int64_t now_ = 1000 * kMs;
  int presents_ = 0;
};

TEST_F(PacingFixture, AFinishedDrawingIsPresentedAtTheNextQuietPollNotAfterAWait) {
  PollUntilWaiting();
  const int before = presents_;
  pacing_.InputArrived();
  // The program answers a click after a few polls that change nothing, then draws.
  for (int poll = 0; poll < 4; ++poll) {
    EXPECT_FALSE(Poll());
    EXPECT_EQ(pacing_.PollWaitNs(now_), 0) << "a wait while the program answers input";
  }
  Draw();
  EXPECT_FALSE(Poll()) << "presented while the program may still be drawing";
  EXPECT_TRUE(Poll());
  EXPECT_EQ(presents_, before + 1);
}

TEST_F(PacingFixture, WaitsOnlyAfterARunOfQuietPollsAndThenUntilTheNextDeadline) {
  PollUntilWaiting();
  EXPECT_EQ(pacing_.PollWaitNs(now_), Pacing::kLongestWaitNs);
  pacing_.WakeBy(now_ + 30 * kMs);
  pacing_.WakeBy(now_ + 10 * kMs);
  EXPECT_EQ(pacing_.PollWaitNs(now_), 10 * kMs);
  now_ += 10 * kMs;
  Poll();
  EXPECT_EQ(pacing_.PollWaitNs(now_), 20 * kMs - 1000) << "the later deadline was forgotten";
  // A change starts another run of quiet polls before the next wait.
  Draw();
  Poll();
  EXPECT_EQ(pacing_.PollWaitNs(now_), 0);
  EXPECT_EQ(PollUntilWaiting(), Pacing::kQuietPollsBeforeWait);
}

TEST_F(PacingFixture, AProgramThatKeepsDrawingIsPresentedOnceAFrameInterval) {
  PollUntilWaiting();
  const int before = presents_;
  const std::int64_t start = now_;
  while (now_ - start < 10 * kFrameNs) {
    Draw();
    Poll();
    EXPECT_EQ(pacing_.PollWaitNs(now_), 0);
  }
  EXPECT_GE(presents_ - before, 9);
  EXPECT_LE(presents_ - before, 11);
}

TEST_F(PacingFixture, AToneWaitPresentsWhatWasDrawnAndWaitsForTheTimerOrADeadline) {
  PollUntilWaiting();
  Draw();
  EXPECT_TRUE(Poll(Pacing::PollKind::ToneWait));
  // Input does not shorten a tone wait: the program cannot go on before the timer does.
  pacing_.InputArrived();
  EXPECT_EQ(pacing_.ToneWaitNs(now_, now_ + 5 * kMs), 5 * kMs);
  pacing_.WakeBy(now_ + 2 * kMs);
  EXPECT_EQ(pacing_.ToneWaitNs(now_, now_ + 5 * kMs), 2 * kMs);
  EXPECT_EQ(pacing_.ToneWaitNs(now_, now_ - kMs), 0) << "a timer change already due";
}

TEST_F(PacingFixture, AnInvalidatedWindowIsDrawnAgainWithoutAChangeOfTheProgram) {
  PollUntilWaiting();
  EXPECT_FALSE(pacing_.PresentNow(now_));
  pacing_.Invalidate();
  EXPECT_TRUE(Poll());
  EXPECT_FALSE(Poll());
}

TEST_F(PacingFixture, APointerMoveCountsAsAChangeOfTheFrame) {
  PollUntilWaiting();
  ++view_.pointer;
  EXPECT_FALSE(Poll());
  EXPECT_TRUE(Poll());
}

}  // namespace
}  // namespace picswap::testing
