// SPDX-License-Identifier: MIT
// Runs picswap on the headless host, with commands from one stream and answers to another.
#include "hosts/headless/run_headless.h"

#include <unistd.h>

#include <cctype>
#include <iostream>

#include "app/program.h"
#include "hosts/common/end_signals.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/signal_aware_input.h"
#include "hosts/headless/stream_channel.h"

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

int RunHeadless(std::istream& in, std::ostream& out, const std::filesystem::path& dataDir,
                std::int32_t startHundredths) {
  StreamChannel channel(in, out);
  HeadlessHost host(channel, startHundredths);
  return RunPicswap(host, dataDir);
}

int RunHeadlessOnStandardStreams(const std::filesystem::path& dataDir,
                                 std::int32_t startHundredths) {
  CatchEndSignals();
  SignalAwareInput input(STDIN_FILENO);
  std::istream in(&input);
  return RunHeadless(in, std::cout, dataDir, startHundredths);
}

}  // namespace picswap
