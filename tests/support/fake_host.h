// SPDX-License-Identifier: MIT
// A host for unit tests: a virtual clock that moves 0.1 ms a poll, and a hook that lets a test act
// at the poll points (type keys, move the mouse) while the code under test waits.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/host.h"
#include "platform/pc.h"

namespace picswap::testing {

class FakeHost : public Host {
 public:
  void Attach(Pc& pc) override { pc_ = &pc; }
  void Poll() override;
  void WaitForToneTimer() override;
  [[nodiscard]] std::int64_t NowNs() override { return nowNs_; }
  [[nodiscard]] std::int32_t TimeOfDayHundredths() override;
  void Finish(int status) override { finishedStatus = status; }

  // Called at every poll point, after the clock moved on.
  std::function<void(Pc&)> onPoll;
  // Time of day at the start, in hundredths of a second since midnight.
  std::int32_t startHundredths = 12 * 360000;
  std::int64_t polls = 0;
  int finishedStatus = -1;

 private:
  void Advance(std::int64_t toNs);

  Pc* pc_ = nullptr;
  std::int64_t nowNs_ = 0;
};

}  // namespace picswap::testing
