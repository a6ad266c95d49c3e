// SPDX-License-Identifier: MIT
// The narrow door between the program and the machine it runs on: what a PC would offer. Three
// hosts implement it: the SDL window, the headless host of the tests and the web page.
#pragma once

#include <cstdint>
#include <functional>

namespace picswap {

class Pc;

class Host {
 public:
  virtual ~Host() = default;

  // Called once, before the program starts, with the machine the host serves. The host feeds its
  // keyboard and mouse device, shows its display and drives its tone timer.
  virtual void Attach(Pc& pc) = 0;
  // A poll point of the program: take in pending input, present the display if it or the pointer
  // changed, and when nothing is happening wait a little for events instead of spinning.
  virtual void Poll() = 0;
  // The program has just switched the screen mode (the video state holds the new one). A host
  // whose display comes with the 256-colour mode opens it here, before the program reads a file,
  // so that a failure right after the switch is seen in it; a display that cannot be had fails
  // here.
  virtual void ScreenModeChanged() {}
  // The program waits for the tone timer: let time pass until the timer may have moved on.
  virtual void WaitForToneTimer() = 0;
  // The clock the tone timer runs on, in nanoseconds from an arbitrary start.
  [[nodiscard]] virtual std::int64_t NowNs() = 0;
  // Local time of day in hundredths of a second since midnight (0-8639999).
  [[nodiscard]] virtual std::int32_t TimeOfDayHundredths() = 0;
  // The program is ending with this status; the display is final.
  virtual void Finish(int status) = 0;
  // Runs an append to the score file. A host whose files are kept elsewhere than on a local disk
  // (the web page keeps them in the browser's storage) loads the file afresh before, stores it
  // after and holds its lock between, so that two copies of the program both keep their lines;
  // it throws RunTimeError when the line cannot be kept.
  virtual void UpdateScoreFile(const std::function<void()>& append) { append(); }
};

}  // namespace picswap
