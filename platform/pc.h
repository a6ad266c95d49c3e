// SPDX-License-Identifier: MIT
// The machine the program runs on: every service of the display, keyboard, mouse, sound, clock and
// random numbers, bound to one host.
#pragma once

#include "platform/clock.h"
#include "platform/data_files.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/poll_point.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/tone_timer.h"
#include "platform/video_state.h"

namespace picswap {

class Pc final : public PollPoint {
 public:
  Pc(Host& host, DataFiles files);
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  void Poll() override;
  void WaitForToneTimer() override;

  // Host side: the interrupt key (Ctrl+Break, Ctrl+C) was pressed, or the window was closed.
  // Either ends the program at the next poll point.
  void RequestBreak() { breakRequested_ = true; }
  void RequestQuit() { quitRequested_ = true; }
  // Ends the program now if the interrupt key was pressed or the window closed.
  void CheckInterrupts();
  // The window was closed (or the input ended, or an end was signalled): the program ends at its
  // next poll point.
  [[nodiscard]] bool Closing() const { return quitRequested_; }

  Host& host;
  VideoState video;
  Screen screen{video};
  Graphics graphics{video};
  Keyboard keyboard{*this};
  MouseDriver mouseDriver{*this};
  Mouse mouse{mouseDriver};
  ToneTimer toneTimer;
  Sound sound;
  Clock clock;
  Random random;
  DataFiles files;

 private:
  bool breakRequested_ = false;
  bool quitRequested_ = false;
};

}  // namespace picswap
