// SPDX-License-Identifier: MIT
// What every host means by "the program is quiet": it waits for input, with nothing in the
// type-ahead, no tone sounding or queued, and neither the display nor the pointer changed since it
// was last looked at. A settle (headless, or in a replayed script) ends after kSettleQuietNs of it.
#pragma once

#include <cstdint>

namespace picswap {

class Pc;

// The program counts as waiting for input after this much quiet.
inline constexpr std::int64_t kSettleQuietNs = 250'000'000;

class QuietWatch {
 public:
  // Starts watching afresh at nowNs: the program counts as quiet since then.
  void Restart(const Pc& pc, std::int64_t nowNs);
  // Looks at the program at nowNs; returns how long it has been quiet (0 when it is busy now).
  std::int64_t Look(const Pc& pc, std::int64_t nowNs);

 private:
  std::int64_t quietSinceNs_ = 0;
  std::uint64_t seenVideoGeneration_ = 0;
  std::uint64_t seenMouseGeneration_ = 0;
};

}  // namespace picswap
