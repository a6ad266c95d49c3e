// SPDX-License-Identifier: MIT
// What every host means by "the program is quiet".
#include "hosts/common/quiet_watch.h"

#include "platform/pc.h"

namespace picswap {

void QuietWatch::Restart(const Pc& pc, std::int64_t nowNs) {
  quietSinceNs_ = nowNs;
  seenVideoGeneration_ = pc.video.generation;
  seenMouseGeneration_ = pc.mouseDriver.Generation();
}

std::int64_t QuietWatch::Look(const Pc& pc, std::int64_t nowNs) {
  // A stopped tone timer has an empty queue; the backlog is asked all the same, so that a tone
  // waiting to start is never taken for silence.
  const bool quiet = pc.keyboard.Empty() && !pc.toneTimer.Running() &&
                     pc.toneTimer.Backlog() == 0 && pc.video.generation == seenVideoGeneration_ &&
                     pc.mouseDriver.Generation() == seenMouseGeneration_;
  if (!quiet) {
    Restart(pc, nowNs);
  }
  return nowNs - quietSinceNs_;
}

}  // namespace picswap
