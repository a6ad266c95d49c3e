// SPDX-License-Identifier: MIT
// Presentation in the window host: the window opened at the switch to the 256-colour mode as the
// command line and the remembered settings ask, each changed frame shown when the pacing rule
// says so, short notices in the window title, and the window's settings kept for the next run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hosts/common/pacing.h"
#include "hosts/sdl/sdl_display.h"
#include "hosts/sdl/window_options.h"
#include "hosts/sdl/window_settings.h"

namespace picswap {

class Pc;

// What this player had last time (nothing known without a configuration directory).
[[nodiscard]] WindowSettings RememberedSettings();

class Presentation {
 public:
  Presentation(const WindowOptions& options, Pacing& pacing);

  // Opens the window; false with the reason in why when there is no display to open it on.
  [[nodiscard]] bool Open(std::string& why);
  [[nodiscard]] SdlDisplay* Display() const { return display_.get(); }
  // At a poll point: shows the program's frame if the pacing rule says so, and takes a notice
  // whose time is up off the title.
  void PresentIfDue(const Pc& pc, std::int64_t nowNs);
  // Shows the program's frame now, whatever the pacing rule says.
  void PresentAtOnce(const Pc& pc, std::int64_t nowNs);
  // Alt+Enter.
  void ToggleFullScreen();
  // The window must be drawn again, whole (exposed, resized, a reset device).
  void Redraw();
  // Shows text in the window title for a few seconds; the frame itself stays the program's.
  void Notice(const std::string& text, std::int64_t nowNs);
  // Writes the window's size, its full-screen state and the volume for the next run, and closes
  // the window.
  void Close(int volume);

  static constexpr std::int64_t kNoticeNs = 4'000'000'000;

 private:
  [[nodiscard]] DisplayRequest WindowRequest() const;

  WindowOptions options_;
  Pacing& pacing_;
  std::unique_ptr<SdlDisplay> display_;
  ShownFrame frame_;  // what the program shows, taken afresh at each presentation
  std::optional<std::int64_t> noticeUntilNs_;
};

}  // namespace picswap
