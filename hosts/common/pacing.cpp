// SPDX-License-Identifier: MIT
// The idle and pacing rule: quiet polls before a wait, presentation when the drawing is done.
#include "hosts/common/pacing.h"

#include <algorithm>

#include "platform/pc.h"

namespace picswap {

ProgramView ViewOf(const Pc& pc) {
  return ProgramView{pc.video.generation, pc.mouseDriver.Generation()};
}

Pacing::Pacing(std::int64_t frameIntervalNs) : frameIntervalNs_(frameIntervalNs) {}

void Pacing::SetFrameInterval(std::int64_t ns) { frameIntervalNs_ = std::max<std::int64_t>(ns, 0); }

void Pacing::Polled(std::int64_t nowNs, const ProgramView& view, PollKind kind) {
  lastNowNs_ = nowNs;
  if (view == polled_) {
    quietPolls_ = std::min(quietPolls_ + 1, kQuietPollsBeforeWait);
  } else {
    quietPolls_ = 0;
    polled_ = view;
  }
  toneWait_ = kind == PollKind::ToneWait;
  std::erase_if(deadlines_, [nowNs](std::int64_t deadline) { return deadline <= nowNs; });
}

void Pacing::InputArrived() { quietPolls_ = 0; }

void Pacing::Invalidate() { invalid_ = true; }

void Pacing::WakeBy(std::int64_t deadlineNs) {
  if (deadlineNs > lastNowNs_ &&
      std::find(deadlines_.begin(), deadlines_.end(), deadlineNs) == deadlines_.end()) {
    deadlines_.push_back(deadlineNs);
  }
}

bool Pacing::FramePending() const { return !presentedAny_ || invalid_ || polled_ != presented_; }

bool Pacing::PresentNow(std::int64_t nowNs) const {
  if (!FramePending()) {
    return false;
  }
  // The drawing is done when a poll point brought nothing new or the program waits for a tone; a
  // program that keeps drawing is shown once a frame interval.
  return quietPolls_ > 0 || toneWait_ || nowNs - lastPresentNs_ >= frameIntervalNs_;
}

void Pacing::Presented(std::int64_t nowNs) {
  presented_ = polled_;
  presentedAny_ = true;
  invalid_ = false;
  lastPresentNs_ = nowNs;
}

std::int64_t Pacing::EarliestDeadline(std::int64_t nowNs) const {
  std::int64_t earliest = nowNs + kLongestWaitNs;
  for (const std::int64_t deadline : deadlines_) {
    earliest = std::min(earliest, deadline);
  }
  if (FramePending()) {
    // Only a frame held back by the interval is left pending: it is due when the interval ends.
    earliest = std::min(earliest, lastPresentNs_ + frameIntervalNs_);
  }
  return earliest;
}

std::int64_t Pacing::PollWaitNs(std::int64_t nowNs) const {
  if (!ProgramWaiting()) {
    return 0;
  }
  return std::max<std::int64_t>(0, EarliestDeadline(nowNs) - nowNs);
}

std::int64_t Pacing::ToneWaitNs(std::int64_t nowNs, std::int64_t timerChangeNs) const {
  return std::max<std::int64_t>(0, std::min(EarliestDeadline(nowNs), timerChangeNs) - nowNs);
}

}  // namespace picswap
