// SPDX-License-Identifier: MIT
// Where the headless host takes its commands from and sends its answers to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace picswap {

// One line of input. A line longer than the protocol allows is cut and marked, so that a huge
// line costs no more memory than a long one.
struct InputLine {
  std::string text;
  bool tooLong = false;
};

class CommandChannel {
 public:
  virtual ~CommandChannel() = default;
  // The next command line, waiting for it if need be; nullopt at the end of the input.
  [[nodiscard]] virtual std::optional<InputLine> ReadLine() = 0;
  // One line of an answer; endsAnswer marks its last line (ok, error, exit).
  virtual void WriteLine(std::string_view line, bool endsAnswer) = 0;
};

}  // namespace picswap
