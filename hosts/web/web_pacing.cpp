// SPDX-License-Identifier: MIT
// When the page's program may wait for input, and how long.
#include "hosts/web/web_pacing.h"

namespace picswap {

namespace {

constexpr int kIdleWaitMs = 100;
constexpr int kBusyWaitMs = 20;
constexpr double kRecentChangeMs = 1500;

}  // namespace

int IdleWaitMs(bool tonesRunning, double msSinceChange) {
  return tonesRunning || msSinceChange < kRecentChangeMs ? kBusyWaitMs : kIdleWaitMs;
}

}  // namespace picswap
