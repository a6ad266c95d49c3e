// SPDX-License-Identifier: MIT
// The command channel over a pair of streams: standard input and output for the command line.
#include "hosts/headless/stream_channel.h"

#include <string>

#include "hosts/protocol/command.h"

namespace picswap {

std::optional<InputLine> ReadBoundedLine(std::istream& in, std::size_t limit) {
  using Traits = std::istream::traits_type;
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) {
    return std::nullopt;
  }
  InputLine line;
  bool readAnything = false;
  for (Traits::int_type c = buffer->sbumpc(); !Traits::eq_int_type(c, Traits::eof());
       c = buffer->sbumpc()) {
    readAnything = true;
    if (Traits::to_char_type(c) == '\n') {
      return line;
    }
    if (line.text.size() < limit) {
      line.text.push_back(Traits::to_char_type(c));
    } else {
      line.tooLong = true;
    }
  }
  in.setstate(std::ios::eofbit);
  if (!readAnything) {
    return std::nullopt;
  }
  return line;  // a last line without its line end
}

std::optional<InputLine> StreamChannel::ReadLine() {
  // One more character than the protocol allows leaves room for a carriage return.
  return ReadBoundedLine(in_, kMaxCommandLineLength + 1);
}

void StreamChannel::WriteLine(std::string_view line, bool endsAnswer) {
  out_ << line << '\n';
  if (endsAnswer) {
    // Whoever drives the program waits for this line before sending the next command.
    out_.flush();
  }
}

}  // namespace picswap
