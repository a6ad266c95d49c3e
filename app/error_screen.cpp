// SPDX-License-Identifier: MIT
// The error screen: the one answer to every run-time failure.
#include "app/error_screen.h"

namespace picswap {

void ErrorScreen(Pc& pc) {
  pc.screen.SetScreenMode(ScreenMode::Text);
  pc.screen.ClearScreen();
  for (const char* line :
       {"ERROR FOUND", "ALL FILES IN SAME DIRECTORY?", "VGA CARD AND MONITOR?", "", "PRESS A KEY"}) {
    pc.screen.PrintString(line, Separator::LineEnd);
  }
  pc.keyboard.Flush();
  pc.keyboard.WaitForKeyPress();
}

}  // namespace picswap
