// SPDX-License-Identifier: MIT
// The command channel over a pair of streams: standard input and output for the command line.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

#include "hosts/headless/command_channel.h"

namespace picswap {

// Reads one line of at most limit characters (the rest of a longer line is skipped and the line
// marked too long); nullopt when the input has ended.
[[nodiscard]] std::optional<InputLine> ReadBoundedLine(std::istream& in, std::size_t limit);

class StreamChannel final : public CommandChannel {
 public:
  StreamChannel(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  [[nodiscard]] std::optional<InputLine> ReadLine() override;
  void WriteLine(std::string_view line, bool endsAnswer) override;

 private:
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace picswap
