// SPDX-License-Identifier: MIT
// Keeps every click visible to a program that polls the buttons.
#include "hosts/common/click_keeper.h"

namespace picswap {

namespace {

int SlotOf(int bit) {
  switch (bit) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

const ClickKeeper::Press* ClickKeeper::Find(int bit) const {
  const int slot = SlotOf(bit);
  return slot < 0 ? nullptr : &presses_[static_cast<std::size_t>(slot)];
}

void ClickKeeper::Pressed(int bit, std::uint32_t eventMs, std::uint32_t nowMs) {
  const int slot = SlotOf(bit);
  if (slot >= 0) {
    presses_[static_cast<std::size_t>(slot)] = Press{true, eventMs, nowMs, 0};
  }
}

void ClickKeeper::Polled() {
  for (Press& press : presses_) {
    if (press.down && press.polls < kPollsHeld) {
      ++press.polls;
    }
  }
}

void ClickKeeper::Released(int bit) {
  const int slot = SlotOf(bit);
  if (slot >= 0) {
    presses_[static_cast<std::size_t>(slot)].down = false;
  }
}

bool ClickKeeper::PollsMissing(int bit) const {
  const Press* press = Find(bit);
  return press != nullptr && press->down && press->polls < kPollsHeld;
}

std::uint32_t ClickKeeper::MsUntilRelease(int bit, std::uint32_t releaseEventMs,
                                          std::uint32_t nowMs) const {
  const Press* press = Find(bit);
  if (press == nullptr || !press->down) {
    return 0;
  }
  // The button stays down for the program as long as the player held it, counted from when the
  // program got the press. Unsigned differences keep this right across the clock's wrap.
  const auto held = static_cast<std::int32_t>(releaseEventMs - press->eventMs);
  const auto shownFor = static_cast<std::int32_t>(nowMs - press->appliedMs);
  return held <= shownFor ? 0 : static_cast<std::uint32_t>(held - shownFor);
}

}  // namespace picswap
