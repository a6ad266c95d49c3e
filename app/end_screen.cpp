// SPDX-License-Identifier: MIT
// The end screen: thanks, the maker's address, a count of 15 seconds and a last key.
#include "app/end_screen.h"

#include <cstdlib>

#include "platform/colours.h"
#include "platform/rounding.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

static_assert(kMakerName.size() == 21);
static_assert(kAddressLines[0].size() == 21 && kAddressLines[1].size() == 21 &&
              kAddressLines[2].size() == 21);
static_assert(kAccountLine.size() == 22);
static_assert(kMailLine.size() == 31);

void PrintAt(Pc& pc, int row, int column, std::string_view text) {
  pc.screen.SetCursor(row, column);
  pc.screen.PrintString(text, Separator::LineEnd);
}

void RisingTones(Pc& pc) {
  for (int frequency = 100; frequency <= 1000; frequency += 100) {
    pc.sound.PlayTone(frequency, 1);
  }
}

void ShowThanks(Pc& pc) {
  pc.screen.SetTextColour(colour::kYellow);
  PrintAt(pc, 5, 2, "THANKS FOR USING");
  PrintAt(pc, 6, 2, kMakerName);
  pc.screen.SetTextColour(colour::kLightRed);
  PrintAt(pc, 11, 2, kMakerName);
  for (int line = 0; line < 3; ++line) {
    PrintAt(pc, 12 + line, 2, kAddressLines[line]);
  }
  pc.screen.SetTextColour(colour::kLightBlue);
  PrintAt(pc, 17, 2, kAccountLine);
  PrintAt(pc, 18, 2, kMailLine);
}

// Counts the seconds up to 15 from the clock; the player cannot cut it short. The distance is
// taken without a sign, so a count that runs across midnight shows a number near 86400 and ends.
void CountFifteenSeconds(Pc& pc) {
  const std::int32_t startSecond = WholeSeconds(pc.clock.ClockSeconds());
  std::int32_t shownSeconds = 0;
  for (;;) {
    const std::int32_t now = WholeSeconds(pc.clock.ClockSeconds());
    const std::int32_t elapsedSeconds = std::abs(startSecond - now);
    if (elapsedSeconds != shownSeconds) {
      pc.screen.SetCursor(20, 33);
      pc.screen.PrintLong(elapsedSeconds, Separator::LineEnd);
      shownSeconds = elapsedSeconds;
      pc.sound.PlayTone(200, 2);
      pc.sound.PlayTone(210, 1);
    }
    if (elapsedSeconds > 14) {
      return;
    }
  }
}

}  // namespace

std::int32_t WholeSeconds(float clockSeconds) {
  return static_cast<std::int32_t>(RoundHalfEven(clockSeconds));
}

void EndScreen(Pc& pc) {
  pc.screen.ClearScreen();
  pc.screen.ResetPalette();
  RisingTones(pc);
  ShowThanks(pc);
  pc.screen.SetCursor(20, 2);
  pc.screen.SetTextColour(colour::kLightGreen);
  pc.screen.PrintString("EXIT IN 15 SECONDS - ", Separator::LineEnd);
  CountFifteenSeconds(pc);
  pc.sound.PlayTone(1000, 4);
  PrintAt(pc, 20, 2, "PRESS ANY KEY TO EXIT     ");
  pc.keyboard.Flush();
  pc.keyboard.WaitForKeyPress();
  pc.screen.ClearScreen();
  pc.mouse.MouseRange(0, 0, kMouseUnitsWide, kMouseUnitsHigh);
  throw ProgramEnd(0);
}

}  // namespace picswap
