// SPDX-License-Identifier: MIT
// The text screen the program was started from, before any window exists: the terminal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/video_state.h"

namespace picswap {

// The non-empty rows of the text screen, trailing blanks cut, in order.
[[nodiscard]] std::vector<std::string> ShownTextRows(const VideoState& video);

// What the program's key wait on the terminal gets.
enum class TerminalKey {
  Key,        // a key was pressed, or stdin is no terminal and the wait must not hang
  Interrupt,  // Ctrl+C
  End,        // SIGTERM or SIGHUP while waiting: the program ends as if its window were closed
};

// Prints the rows to stdout and waits for one key when stdin is a terminal.
class TerminalScreen {
 public:
  // Prints the text screen unless this very screen was printed already.
  void Show(const VideoState& video);
  // One key from the terminal, read without echo and without waiting for Enter; at once when
  // stdin is not a terminal.
  [[nodiscard]] TerminalKey ReadKey();

 private:
  bool shownAny_ = false;
  std::uint64_t shownGeneration_ = 0;
};

}  // namespace picswap
