// SPDX-License-Identifier: MIT
// The time of day: the clock service, and times of day written as "HH:MM:SS.cc".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/poll_point.h"

namespace picswap {

inline constexpr std::int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;

// "HH:MM:SS.cc" (hours 00-23, minutes and seconds 00-59, hundredths 00-99) in hundredths of a
// second since midnight; nullopt for anything else.
[[nodiscard]] std::optional<std::int32_t> ParseClock(std::string_view text);
// "HH:MM:SS.cc" for hundredths of a second since midnight: what ParseClock reads back.
[[nodiscard]] std::string FormatClock(std::int32_t hundredths);

class Clock {
 public:
  // hundredths reads the local time of day in hundredths of a second since midnight.
  Clock(PollPoint& poll, std::function<std::int32_t()> hundredths)
      : poll_(poll), hundredths_(std::move(hundredths)) {}

  // Seconds since midnight, with hundredths, in single precision.
  [[nodiscard]] float ClockSeconds();

 private:
  PollPoint& poll_;
  std::function<std::int32_t()> hundredths_;
};

}  // namespace picswap
