// SPDX-License-Identifier: MIT
// Keeps every click visible to a program that polls the buttons: a release waits until the
// program has polled the pressed state a few times and until the button has been down for as long
// as the player held it.
#pragma once

#include <array>
#include <cstdint>

namespace picswap {

// The host batches its events between polls, so a quick click can arrive as a press and a release
// together; applied at once, the program would never see the button down. The play loop even
// reads the buttons twice in a row and acts on the second reading, and the drop's preview polls
// the pointer, shows it again and only then reads the buttons once more, so a press must last
// over several polls.
class ClickKeeper {
 public:
  // Polls of the program that must see a button down before its release is applied.
  static constexpr int kPollsHeld = 8;

  // A press of the button with this bit (1, 2 or 4) was applied: eventMs when it happened,
  // nowMs when the program got it (both on the same millisecond clock).
  void Pressed(int bit, std::uint32_t eventMs, std::uint32_t nowMs);
  // The release of that button was applied.
  void Released(int bit);
  // The program polled.
  void Polled();
  // Milliseconds until the release of this button, made at releaseEventMs, may be applied; 0 when
  // it may be applied now. Only the time is counted here; see PollsMissing for the polls.
  [[nodiscard]] std::uint32_t MsUntilRelease(int bit, std::uint32_t releaseEventMs,
                                             std::uint32_t nowMs) const;
  // Whether the program has still to poll before the release may be applied.
  [[nodiscard]] bool PollsMissing(int bit) const;
  [[nodiscard]] bool ReleaseReady(int bit, std::uint32_t releaseEventMs,
                                  std::uint32_t nowMs) const {
    return !PollsMissing(bit) && MsUntilRelease(bit, releaseEventMs, nowMs) == 0;
  }
  // Forgets every press (the window lost the focus).
  void Clear() { presses_ = {}; }

 private:
  struct Press {
    bool down = false;
    std::uint32_t eventMs = 0;
    std::uint32_t appliedMs = 0;
    int polls = 0;
  };
  [[nodiscard]] const Press* Find(int bit) const;

  std::array<Press, 3> presses_{};  // left, right, middle
};

}  // namespace picswap
