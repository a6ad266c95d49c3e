// SPDX-License-Identifier: MIT
// The calls between the web host and the page's scripts (Module.page, made in module.js), which own
// the canvas, the browser's events, Web Audio and the browser's storage.
#pragma once

#include <cstdint>
#include <span>

namespace picswap::web {

enum class EventType : int { None = 0, Key = 1, Move = 2, Buttons = 3 };

// One input event from the page, in the order the browser delivered it.
struct PageEvent {
  EventType type = EventType::None;
  std::uint32_t timeMs = 0;  // when it happened, on the page's millisecond clock
  int x = 0, y = 0;          // Move: mouse units, 0-639 and 0-199
  int buttons = 0;           // Buttons: the pressed buttons (1 left, 2 right, 4 middle)
  int modifiers = 0;         // Key: the page's modifier bits, 1 Shift, 2 Ctrl, 4 Alt
  char key[32] = {};         // Key: the DOM key name ("a", "Enter", "ArrowUp", ...)
};

// Looks at the oldest event; takes it off the queue too when take is set. False when none waits.
bool PeekEvent(PageEvent& event, bool take);
// Shows a frame of 0xAARRGGBB pixels on the canvas.
void Present(std::span<const std::uint32_t> argb, int width, int height);
// Yields to the browser until an event arrives or timeoutMs passes; a negative timeout waits for
// an event or for the page to be shown again.
void WaitForEvent(int timeoutMs);
// Yields to the browser for as short a time as it allows, so that it can paint and take events.
void YieldToBrowser();
[[nodiscard]] bool PageHidden();
// The page's millisecond clock (performance.now()).
[[nodiscard]] double NowMs();
// The local time of day in hundredths of a second since midnight.
[[nodiscard]] std::int32_t LocalTimeOfDay();
// The time of day the page's ?clock= parameter asks the first clock read to give, or -1.
[[nodiscard]] std::int32_t PinnedClock();
// The sample rate of the page's audio, 0 until the player's first gesture let it start.
[[nodiscard]] int AudioSampleRate();
// Plays the samples at startSample of the audio timeline that WebTones keeps; a tail is the
// fade-out after a tone, which the page drops when the next tone follows without a gap.
void PlaySamples(std::int64_t startSample, std::span<const float> samples, bool tail);
// Around an append to the score file: takes the lock and loads the stored file afresh; then
// stores it (when store is set) and lets go. Both return 0, or an errno when storage failed.
[[nodiscard]] int BeginScoreUpdate();
[[nodiscard]] int EndScoreUpdate(bool store);
// The program read the time of day while it showed the 320 x 200 screen: a puzzle start seeds its
// scramble from that reading, which the page offers as a link to the same board.
void PuzzleClockRead(std::int32_t hundredths);
// What the program now waits for from the player, by its name ("menu-key", "board", ...; see
// platform/awaited_input.h): the page offers the keys it takes as buttons and taps.
void InputAwaited(const char* name);
// The program ended: the page offers to play again.
void ProgramFinished(int status);

}  // namespace picswap::web
