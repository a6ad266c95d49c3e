// SPDX-License-Identifier: MIT
// ClockSeconds: the time of day in seconds, read at a poll point; times of day as text.
#include "platform/clock.h"

#include <cctype>
#include <cstdio>

namespace picswap {

namespace {

// Two digits at text[at], at most high.
std::optional<int> TwoDigits(std::string_view text, std::size_t at, int high) {
  const auto digit = [&](std::size_t i) {
    return std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  };
  if (!digit(at) || !digit(at + 1)) {
    return std::nullopt;
  }
  const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
  if (value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseClock(std::string_view text) {
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') {
    return std::nullopt;
  }
  const auto hours = TwoDigits(text, 0, 23);
  const auto minutes = TwoDigits(text, 3, 59);
  const auto seconds = TwoDigits(text, 6, 59);
  const auto hundredths = TwoDigits(text, 9, 99);
  if (!hours || !minutes || !seconds || !hundredths) {
    return std::nullopt;
  }
  return ((*hours * 60 + *minutes) * 60 + *seconds) * 100 + *hundredths;
}

std::string FormatClock(std::int32_t hundredths) {
  const int h = hundredths / 100;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", (h / 3600) % 24, (h / 60) % 60, h % 60,
                hundredths % 100);
  return text;
}

float Clock::ClockSeconds() {
  // Reading the clock is a poll point: a loop that watches the clock still sees the keyboard.
  poll_.Poll();
  const std::int32_t hundredths = hundredths_();
  return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

}  // namespace picswap
