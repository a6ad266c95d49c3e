// SPDX-License-Identifier: MIT
// Runs picswap on the headless host, with commands from one stream and answers to another.
#include "hosts/headless/run_headless.h"

#include <unistd.h>

#include <iostream>

#include "app/program.h"
#include "hosts/common/end_signals.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/signal_aware_input.h"
#include "hosts/headless/stream_channel.h"

namespace picswap {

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
