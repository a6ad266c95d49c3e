// SPDX-License-Identifier: MIT
// The names hosts report the awaited input by.
#include "platform/awaited_input.h"

namespace picswap {

const char* AwaitedInputName(AwaitedInput input) {
  switch (input) {
    case AwaitedInput::Nothing:
      return "nothing";
    case AwaitedInput::AnyKey:
      return "any-key";
    case AwaitedInput::MenuKey:
      return "menu-key";
    case AwaitedInput::YesNo:
      return "yes-no";
    case AwaitedInput::Board:
      return "board";
    case AwaitedInput::KeyOrButton:
      return "key-or-button";
    case AwaitedInput::Line:
      return "line";
  }
  return "nothing";
}

}  // namespace picswap
