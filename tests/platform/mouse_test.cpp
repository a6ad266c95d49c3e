// SPDX-License-Identifier: MIT
// The mouse driver and its six wrappers: the poll before every call, halving and doubling x, the
// nesting visibility counter, confinement to the range, and the buttons.
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/run_time_error.h"

namespace picswap {
namespace {

// Counts the polls and lets a test act at them, as the device would between the program's calls.
class FakePoll final : public PollPoint {
 public:
  void Poll() override {
    ++polls;
    if (onPoll) onPoll();
  }
  void WaitForToneTimer() override {}

  int polls = 0;
  std::function<void()> onPoll;
};

class MouseTest : public ::testing::Test {
 protected:
  FakePoll poll;
  MouseDriver driver{poll};
  Mouse mouse{driver};
};

TEST_F(MouseTest, PositionHalvesXWithAHalfGoingToTheEvenNeighbour) {
  const struct {
    int mouseX, pixelX;
  } cases[] = {{44, 22}, {45, 22}, {46, 23}, {47, 24}, {580, 290}, {0, 0}, {1, 0}, {3, 2}, {639, 320}};
  for (const auto& each : cases) {
    driver.DeviceMoved(each.mouseX, 123);
    const auto [x, y] = mouse.MousePosition();
    EXPECT_EQ(x, each.pixelX) << "mouse x " << each.mouseX;
    EXPECT_EQ(y, 123);
  }
}

TEST_F(MouseTest, SetPositionDoublesXAndPassesYUnchanged) {
  mouse.MouseSetPosition(100, 50);
  EXPECT_EQ(driver.X(), 200);
  EXPECT_EQ(driver.Y(), 50);
  const auto [x, y] = mouse.MousePosition();
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
}

TEST_F(MouseTest, ADoubledXBeyondSixteenBitsIsAnOverflow) {
  try {
    mouse.MouseSetPosition(16384, 0);
    ADD_FAILURE() << "no run-time error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::Overflow);
  }
  EXPECT_EQ(driver.X(), 320) << "nothing moved";
}

// A string of shows (S) and hides (H) from the start, the counter it leaves and whether the
// pointer is drawn.
TEST_F(MouseTest, HidesAndShowsNestAndAShowNeverRaisesTheCounterAboveZero) {
  const struct {
    std::string calls;
    int counter;
  } cases[] = {
      {"", -1},    {"S", 0},     {"SS", 0},     {"SHHS", -1},  {"SHHSS", 0},
      {"H", -2},   {"HSS", 0},   {"SSSH", -1},  {"SHSHS", 0},  {"SHHHSS", -1},
  };
  for (const auto& each : cases) {
    FakePoll freshPoll;
    MouseDriver fresh{freshPoll};
    Mouse wrapper{fresh};
    for (const char call : each.calls) {
      call == 'S' ? wrapper.MouseShow() : wrapper.MouseHide();
    }
    EXPECT_EQ(fresh.Counter(), each.counter) << each.calls;
    EXPECT_EQ(fresh.PointerShown(), each.counter == 0) << each.calls;
  }
}

TEST_F(MouseTest, TheGenerationMovesOnlyWhenTheDrawnPointerChanges) {
  const struct {
    std::string name;
    std::function<void()> call;
    bool changes;
  } steps[] = {
      {"show", [&] { mouse.MouseShow(); }, true},
      {"show while shown", [&] { mouse.MouseShow(); }, false},
      {"read position", [&] { (void)mouse.MouseButtons(); }, false},
      {"device moved", [&] { driver.DeviceMoved(100, 100); }, true},
      {"device moved to where it is", [&] { driver.DeviceMoved(100, 100); }, false},
      {"buttons", [&] { driver.SetDeviceButtons(kLeftButton); }, false},
      {"set position", [&] { mouse.MouseSetPosition(10, 10); }, true},
      {"range that holds the position", [&] { mouse.MouseRange(0, 0, 600, 150); }, false},
      {"range that moves it", [&] { mouse.MouseRange(45, 25, 580, 175); }, true},
      {"hide", [&] { mouse.MouseHide(); }, true},
      {"second hide", [&] { mouse.MouseHide(); }, false},
      {"first show of two", [&] { mouse.MouseShow(); }, false},
  };
  for (const auto& step : steps) {
    const std::uint64_t before = driver.Generation();
    step.call();
    EXPECT_EQ(driver.Generation() != before, step.changes) << step.name;
  }
}

TEST_F(MouseTest, AtStartUpThePointerIsHiddenAndConfinedToTheBoardAfterTheRange) {
  EXPECT_FALSE(driver.PointerShown());
  mouse.MouseRange(45, 25, 580, 175);
  EXPECT_EQ(driver.RangeLeft(), 45);
  EXPECT_EQ(driver.RangeRight(), 580);
  EXPECT_EQ(driver.RangeTop(), 25);
  EXPECT_EQ(driver.RangeBottom(), 175);

  // The puzzle start asks for pixel (5, 5); the driver places it at the range's corner.
  mouse.MouseSetPosition(5, 5);
  mouse.MouseShow();
  const auto [x, y] = mouse.MousePosition();
  EXPECT_EQ(x, 22);
  EXPECT_EQ(y, 25);
  EXPECT_EQ(driver.X(), 45);
  EXPECT_TRUE(driver.PointerShown());

  EXPECT_EQ(driver.TakeWarp(), (MouseUnits{45, 25}));
  EXPECT_EQ(driver.TakeWarp(), std::nullopt) << "a warp is taken once";
}

// Wherever the device goes, the hot spot stays within pixels (22, 25)-(290, 175); a device that
// went past the range stays where it is: only a set position moves the host's pointer.
TEST_F(MouseTest, TheDeviceIsHeldInTheRange) {
  mouse.MouseRange(45, 25, 580, 175);
  (void)driver.TakeWarp();
  const struct {
    int deviceX, deviceY, mouseX, mouseY;
  } cases[] = {
      {0, 0, 45, 25},     {639, 199, 580, 175}, {300, 100, 300, 100}, {45, 25, 45, 25},
      {580, 175, 580, 175}, {-5000, 90, 45, 90},  {100, 5000, 100, 175}, {44, 100, 45, 100},
  };
  for (const auto& each : cases) {
    driver.DeviceMoved(each.deviceX, each.deviceY);
    EXPECT_EQ(driver.X(), each.mouseX) << each.deviceX << "," << each.deviceY;
    EXPECT_EQ(driver.Y(), each.mouseY) << each.deviceX << "," << each.deviceY;
    EXPECT_EQ(driver.TakeWarp(), std::nullopt) << each.deviceX << "," << each.deviceY;
    const auto [x, y] = mouse.MousePosition();
    EXPECT_GE(x, 22);
    EXPECT_LE(x, 290);
    EXPECT_GE(y, 25);
    EXPECT_LE(y, 175);
  }
}

TEST_F(MouseTest, RangeLimitsComeInEitherOrderAndPullThePositionInside) {
  driver.DeviceMoved(10, 190);
  (void)driver.TakeWarp();

  mouse.MouseRange(580, 175, 45, 25);  // each pair reversed
  EXPECT_EQ(driver.RangeLeft(), 45);
  EXPECT_EQ(driver.RangeRight(), 580);
  EXPECT_EQ(driver.RangeTop(), 25);
  EXPECT_EQ(driver.RangeBottom(), 175);
  EXPECT_EQ(driver.X(), 45);
  EXPECT_EQ(driver.Y(), 175);
  EXPECT_EQ(driver.TakeWarp(), std::nullopt) << "a new range leaves the host's pointer alone";

  // The end screen's range, the whole screen again.
  mouse.MouseRange(0, 0, 640, 200);
  driver.DeviceMoved(640, 200);
  EXPECT_EQ(driver.X(), 640);
  EXPECT_EQ(driver.Y(), 200);
}

TEST_F(MouseTest, MouseRangeSetsTheHorizontalRangeFirstThenTheVertical) {
  std::vector<std::pair<int, int>> seen;
  poll.onPoll = [&] { seen.emplace_back(driver.RangeLeft(), driver.RangeTop()); };
  mouse.MouseRange(45, 25, 580, 175);
  // Each call polls before it acts: the first sees neither range, the second the horizontal one.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(0, 0));
  EXPECT_EQ(seen[1], std::make_pair(45, 0));
}

TEST_F(MouseTest, ButtonsAreTheWholeStateWithTheMiddleBitKept) {
  const int states[] = {0, kLeftButton, kRightButton, kLeftButton | kRightButton, kMiddleButton,
                        kRightButton | kMiddleButton};
  for (const int state : states) {
    driver.SetDeviceButtons(state);
    EXPECT_EQ(mouse.MouseButtons(), state);
  }
  EXPECT_EQ(mouse.MouseButtons(), 6) << "the right button with the middle one is not 2";
}

TEST_F(MouseTest, EveryCallPollsFirstSoItSeesTheInputOfThatMoment) {
  const int pressAt = 3;
  poll.onPoll = [&] {
    if (poll.polls == pressAt) {
      driver.SetDeviceButtons(kLeftButton | kRightButton);
      driver.DeviceMoved(200, 60);
    }
  };
  EXPECT_EQ(mouse.MouseButtons(), 0);
  EXPECT_EQ(mouse.MouseButtons(), 0);
  EXPECT_EQ(mouse.MouseButtons(), 3) << "the press that arrived at this call's poll";
  const auto [x, y] = mouse.MousePosition();
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 60);

  const int before = poll.polls;
  mouse.MouseShow();
  mouse.MouseHide();
  mouse.MouseSetPosition(1, 1);
  mouse.MouseRange(0, 0, 639, 199);
  EXPECT_EQ(poll.polls - before, 5);
}

// The driver's registers: function 3 fills BX, CX and DX; a function that returns nothing leaves
// them, and a function the driver does not know changes nothing at all.
TEST_F(MouseTest, MouseCallWritesBackOnlyWhatAFunctionReturns) {
  driver.DeviceMoved(200, 60);
  driver.SetDeviceButtons(kRightButton);
  const struct {
    std::int16_t function;
    std::int16_t bx, cx, dx;
  } cases[] = {
      {3, kRightButton, 200, 60}, {1, 11, 22, 33}, {2, 11, 22, 33}, {0, 11, 22, 33},
      {5, 11, 22, 33},            {9, 11, 22, 33}, {-1, 11, 22, 33}, {33, 11, 22, 33},
  };
  for (const auto& each : cases) {
    const int counter = driver.Counter();
    const bool known = each.function >= 1 && each.function <= 3;
    std::int16_t ax = each.function, bx = 11, cx = 22, dx = 33;
    driver.MouseCall(ax, bx, cx, dx);
    EXPECT_EQ(ax, each.function);
    EXPECT_EQ(bx, each.bx) << "function " << each.function;
    EXPECT_EQ(cx, each.cx) << "function " << each.function;
    EXPECT_EQ(dx, each.dx) << "function " << each.function;
    if (!known) {
      EXPECT_EQ(driver.Counter(), counter);
      EXPECT_EQ(driver.X(), 200);
      EXPECT_EQ(driver.Y(), 60);
      EXPECT_EQ(driver.RangeRight(), 639);
    }
  }
}

}  // namespace
}  // namespace picswap
