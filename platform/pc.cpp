// SPDX-License-Identifier: MIT
// The machine: binds the services to their host and handles the interrupt key.
#include "platform/pc.h"

#include "platform/run_time_error.h"

namespace picswap {

Pc::Pc(Host& host, DataFiles files)
    : host(host),
      sound(toneTimer, *this, [&host] { return host.NowNs(); }),
      clock(*this, [&host] { return host.TimeOfDayHundredths(); }),
      files(std::move(files)) {
  screen.SetModeListener([&host] { host.ScreenModeChanged(); });
  host.Attach(*this);
}

void Pc::Poll() {
  host.Poll();
  CheckInterrupts();
}

void Pc::WaitForToneTimer() {
  host.WaitForToneTimer();
  CheckInterrupts();
}

void Pc::CheckInterrupts() {
  if (quitRequested_) {
    throw ProgramEnd(0);
  }
  if (breakRequested_) {
    // The interrupt key empties the type-ahead, leaves its notice where the cursor stands and
    // ends the program without touching the display mode.
    breakRequested_ = false;
    keyboard.Clear();
    try {
      screen.PrintString("*Break*", Separator::LineEnd);
    } catch (const RunTimeError&) {
      // The notice is best effort; the program ends either way.
    }
    throw ProgramEnd(0);
  }
}

}  // namespace picswap
