// SPDX-License-Identifier: MIT
// The idle and pacing rule of a host on a real clock: when a frame is presented and how long the
// host may wait for events before it lets the program poll again. Free of any window system.
#pragma once

#include <cstdint>
#include <vector>

namespace picswap {

class Pc;

// What the program shows at a poll point: the generations of its frame (picture and registers)
// and of its pointer. A different number is a different picture.
struct ProgramView {
  std::uint64_t video = 0;
  std::uint64_t pointer = 0;
  friend bool operator==(const ProgramView&, const ProgramView&) = default;
};

// What the machine shows now: every host on a real clock tells the pacing rule so at each poll
// point.
[[nodiscard]] ProgramView ViewOf(const Pc& pc);

// The program is one flow of control that polls. After input, or after it changed what it shows,
// it is busy: it answers at its next poll points, which must follow one another without a wait
// (a pick draws its black square after four polls). Once it has polled kQuietPollsBeforeWait
// times in a row with nothing new, it is waiting for the player, and the host may sleep until an
// event or the next moment that matters. Polls cost microseconds, so counting polls rather than
// milliseconds never delays an answer and never spins for long.
//
// A changed frame is presented at the first poll point that changes nothing more (the program has
// finished drawing), before any wait, or once a frame interval has passed in a run of changes.
//
// Every poll point of the program goes through Polled; all times are on the host's monotonic
// clock, in nanoseconds.
class Pacing {
 public:
  static constexpr int kQuietPollsBeforeWait = 64;
  // The longest wait when nothing at all is due: a safety net, not a timer anyone relies on.
  static constexpr std::int64_t kLongestWaitNs = 1'000'000'000;
  static constexpr std::int64_t kDefaultFrameIntervalNs = 16'666'667;  // 60 Hz

  explicit Pacing(std::int64_t frameIntervalNs = kDefaultFrameIntervalNs);

  // The shortest time between two presentations (one refresh of the display).
  void SetFrameInterval(std::int64_t ns);

  // The program reached a poll point showing view. toneWait: it waits for the tone timer there,
  // so whatever it drew so far is complete for now.
  enum class PollKind { Poll, ToneWait };
  void Polled(std::int64_t nowNs, const ProgramView& view, PollKind kind = PollKind::Poll);
  // Input was handed to the program: its answer comes at its next polls, which must not wait.
  void InputArrived();
  // The window must be drawn again although the program changed nothing (exposed, resized, a new
  // device).
  void Invalidate();
  // The host has something to do at deadlineNs (a script's next input, the next change of the
  // time of day the program watches, a device to close): no wait goes past it. Kept until it
  // has passed.
  void WakeBy(std::int64_t deadlineNs);

  // Whether the host presents the frame now.
  [[nodiscard]] bool PresentNow(std::int64_t nowNs) const;
  // The host presented the frame the program showed at its last poll point (or decided not to,
  // the window being hidden: the same frame is not offered again).
  void Presented(std::int64_t nowNs);

  // At a poll point, after presenting: how long the host may wait for events, 0 for not at all.
  [[nodiscard]] std::int64_t PollWaitNs(std::int64_t nowNs) const;
  // At a tone wait: how long the host may wait for events before the tone timer's next change at
  // timerChangeNs (the program cannot go on before it, input or not).
  [[nodiscard]] std::int64_t ToneWaitNs(std::int64_t nowNs, std::int64_t timerChangeNs) const;

  [[nodiscard]] bool ProgramWaiting() const { return quietPolls_ >= kQuietPollsBeforeWait; }

 private:
  [[nodiscard]] bool FramePending() const;
  [[nodiscard]] std::int64_t EarliestDeadline(std::int64_t nowNs) const;

  std::int64_t frameIntervalNs_;
  ProgramView polled_;
  ProgramView presented_;
  bool presentedAny_ = false;
  bool invalid_ = false;
  bool toneWait_ = false;  // the last poll point was a tone wait
  int quietPolls_ = 0;     // poll points in a row that brought nothing new
  std::int64_t lastPresentNs_ = 0;
  std::int64_t lastNowNs_ = 0;
  std::vector<std::int64_t> deadlines_;
};

}  // namespace picswap
