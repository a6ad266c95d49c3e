// SPDX-License-Identifier: MIT
// The terminal fallback of the window host: before a window exists, the text screen the program
// was started from is the terminal. When the program waits for a key there, the screen is printed
// and a key read from the terminal.
#pragma once

#include <cstdint>

#include "hosts/sdl/terminal_screen.h"

namespace picswap {

class Pc;

class TerminalFallback {
 public:
  // A poll point of the program while there is no window.
  void Poll(Pc& pc);

 private:
  TerminalScreen terminal_;
  int quietPolls_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace picswap
