// SPDX-License-Identifier: MIT
// The calls between the web host and the page's script: each one forwards to Module.page.
#include "hosts/web/web_bridge.h"

#include <emscripten.h>

namespace picswap::web {

namespace {

// clang-format off
EM_JS(int, js_peek_event, (int* fields, char* key, int keySize, int take), {
  const event = Module.page.peekEvent(take !== 0);
  if (!event) return 0;
  HEAP32.set([event.type, event.time, event.x, event.y, event.buttons, event.modifiers],
             fields >> 2);
  stringToUTF8(event.key, key, keySize);
  return 1;
});
// The pixel pointer shifted right by 2 turns a byte address into an index of 32-bit words, e.g.
// address 4096 becomes word 1024, and the view spans width * height words of the module's memory
// from there.
EM_JS(void, js_present, (const std::uint32_t* argb, int width, int height), {
  Module.page.present(HEAPU32.subarray(argb >> 2, (argb >> 2) + width * height), width, height);
});
// An async call: the C++ caller stays suspended until the page's promise settles, and the browser
// runs its event loop meanwhile.
EM_ASYNC_JS(void, js_wait_for_event, (int timeoutMs), {
  await Module.page.waitForEvent(timeoutMs);
});
EM_ASYNC_JS(void, js_yield, (), {
  await Module.page.yieldToBrowser();
});
EM_JS(int, js_page_hidden, (), { return document.hidden ? 1 : 0; });
EM_JS(double, js_now_ms, (), { return performance.now(); });
// Hundredths since midnight, e.g. 13:05:07.456 gives ((13 * 60 + 5) * 60 + 7) * 100 + 45 =
// 4710745.
EM_JS(int, js_local_time_of_day, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 100 +
         Math.floor(now.getMilliseconds() / 10);
});
EM_JS(int, js_pinned_clock, (), { return Module.page.pinnedClock(); });
EM_JS(int, js_audio_sample_rate, (), { return Module.page.audioSampleRate(); });
// The start sample crosses as a double because JavaScript numbers are doubles; whole values stay
// exact up to 2^53.
EM_JS(void, js_play_samples, (double startSample, const float* samples, int count, int tail), {
  Module.page.playSamples(startSample, HEAPF32.subarray(samples >> 2, (samples >> 2) + count),
                          tail !== 0);
});
EM_ASYNC_JS(int, js_begin_score_update, (), { return await Module.page.beginScoreUpdate(); });
EM_ASYNC_JS(int, js_end_score_update, (int store), {
  return await Module.page.endScoreUpdate(store !== 0);
});
EM_JS(void, js_puzzle_clock_read, (int hundredths), { Module.page.puzzleClockRead(hundredths); });
EM_JS(void, js_input_awaited, (const char* name), {
  Module.page.inputAwaited(UTF8ToString(name));
});
EM_JS(void, js_program_finished, (int status), { Module.page.programFinished(status); });
// clang-format on

}  // namespace

bool PeekEvent(PageEvent& event, bool take) {
  // The six fields arrive in the order the script writes them: type, time, x, y, buttons,
  // modifiers.
  int fields[6] = {};
  // Cleared first so that a call finding no event leaves an empty name rather than the last
  // event's; the script writes at most sizeof key bytes, terminator included, so longer names are
  // cut short.
  event.key[0] = '\0';
  if (js_peek_event(fields, event.key, static_cast<int>(sizeof event.key), take ? 1 : 0) == 0) {
    return false;
  }
  event.type = static_cast<EventType>(fields[0]);
  event.timeMs = static_cast<std::uint32_t>(fields[1]);
  event.x = fields[2];
  event.y = fields[3];
  event.buttons = fields[4];
  event.modifiers = fields[5];
  return true;
}

void Present(std::span<const std::uint32_t> argb, int width, int height) {
  // The page reads width * height words from the pointer, so a span of any other length draws
  // nothing; a 320 x 200 frame needs exactly 64000 pixels.
  if (argb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    js_present(argb.data(), width, height);
  }
}

void WaitForEvent(int timeoutMs) { js_wait_for_event(timeoutMs); }
void YieldToBrowser() { js_yield(); }
bool PageHidden() { return js_page_hidden() != 0; }
double NowMs() { return js_now_ms(); }
std::int32_t LocalTimeOfDay() { return js_local_time_of_day(); }
std::int32_t PinnedClock() { return js_pinned_clock(); }
int AudioSampleRate() { return js_audio_sample_rate(); }

// The int64 start goes out as a double and the span's size as an int count of floats.
void PlaySamples(std::int64_t startSample, std::span<const float> samples, bool tail) {
  js_play_samples(static_cast<double>(startSample), samples.data(),
                  static_cast<int>(samples.size()), tail ? 1 : 0);
}

int BeginScoreUpdate() { return js_begin_score_update(); }
int EndScoreUpdate(bool store) { return js_end_score_update(store ? 1 : 0); }
void PuzzleClockRead(std::int32_t hundredths) { js_puzzle_clock_read(hundredths); }
void InputAwaited(const char* name) { js_input_awaited(name); }
void ProgramFinished(int status) { js_program_finished(status); }

}  // namespace picswap::web
