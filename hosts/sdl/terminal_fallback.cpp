// SPDX-License-Identifier: MIT
// The terminal fallback of the window host: the text screen and a key from the terminal.
#include "hosts/sdl/terminal_fallback.h"

#include "platform/pc.h"

namespace picswap {

namespace {

// The program polled this many times in a row on the terminal with nothing new: it waits for a
// key.
constexpr int kTerminalWaitPolls = 1;
const Key kTerminalKey('\r');

}  // namespace

void TerminalFallback::Poll(Pc& pc) {
  const VideoState& video = pc.video;
  const bool quiet = pc.keyboard.Empty() && video.generation == generation_;
  generation_ = video.generation;
  quietPolls_ = quiet ? quietPolls_ + 1 : 0;
  if (video.mode != ScreenMode::Text || quietPolls_ < kTerminalWaitPolls) {
    return;
  }
  // The program waits for a key on the text screen it started from: show that screen, and take
  // a key from the player, or one at once when nobody can type one.
  quietPolls_ = 0;
  terminal_.Show(video);
  switch (terminal_.ReadKey()) {
    case TerminalKey::Interrupt:
      pc.RequestBreak();
      break;
    case TerminalKey::End:
      pc.RequestQuit();
      break;
    case TerminalKey::Key:
      (void)pc.keyboard.Push(kTerminalKey);
      break;
  }
}

}  // namespace picswap
