// SPDX-License-Identifier: MIT
// The headless host's command input from a descriptor, ending when SIGTERM or SIGHUP arrives: the
// host takes that as the end of its input, which is a closed window.
#pragma once

#include <array>
#include <streambuf>

namespace picswap {

class SignalAwareInput final : public std::streambuf {
 public:
  explicit SignalAwareInput(int descriptor) : descriptor_(descriptor) {}

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  std::array<char, 4096> buffer_{};
};

}  // namespace picswap
