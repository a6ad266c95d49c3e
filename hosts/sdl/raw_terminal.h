// SPDX-License-Identifier: MIT
// The terminal in raw mode for one key (no echo, no line editing, Ctrl+C as a byte), given back as
// it was on every way out: the key, a polite end (SIGTERM, SIGHUP), or any signal that can be
// caught, the deadly ones and those that stop the program for a while.
#pragma once

#include <optional>

namespace picswap {

enum class RawRead {
  Byte,  // a byte was read
  End,   // an end was signalled while waiting (SIGTERM or SIGHUP)
  Failed,
};

struct RawByte {
  RawRead result = RawRead::Failed;
  unsigned char byte = 0;
};

// Reads one byte from standard input, a terminal, in raw mode. The polite end signals must have
// been caught (CatchEndSignals) for End to be seen; without that they end the program, after
// the terminal has been given back.
[[nodiscard]] RawByte ReadRawByte();

}  // namespace picswap
