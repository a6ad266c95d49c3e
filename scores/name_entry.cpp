// SPDX-License-Identifier: MIT
// The name entry: prompt, one line of input, its field and "Redo from start".
#include "scores/name_entry.h"

#include "platform/input_field.h"
#include "platform/line_input.h"

namespace picswap {

std::string EnterName(Pc& pc) {
  for (;;) {
    pc.screen.PrintString("Name: ", Separator::NoSeparator);
    pc.screen.PrintString("? ", Separator::NoSeparator);
    const std::string line = InputLine(pc);
    if (const auto field = TakeField(line)) {
      return *field;
    }
    // The prompt comes again at the start of the row below the notice.
    pc.screen.LineFeed();
    pc.screen.PrintString("Redo from start", Separator::LineEnd);
  }
}

}  // namespace picswap
