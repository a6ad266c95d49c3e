// SPDX-License-Identifier: MIT
// The headless host's command input from a descriptor, ending when SIGTERM or SIGHUP arrives.
#include "hosts/headless/signal_aware_input.h"

#include <unistd.h>

#include <cerrno>

#include "hosts/common/end_signals.h"

namespace picswap {

SignalAwareInput::int_type SignalAwareInput::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  while (WaitForInputOrEnd(descriptor_)) {
    const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
  }
  return traits_type::eof();
}

}  // namespace picswap
