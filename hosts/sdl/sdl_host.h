// SPDX-License-Identifier: MIT
// The window host: ties its parts together at the program's poll points. The input, the
// presentation, the sound, the script bridge and the terminal fallback are parts of their own;
// when the host waits is the shared pacing rule's decision.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "hosts/common/pacing.h"
#include "hosts/common/realtime_tone_driver.h"
#include "hosts/sdl/photo_drop.h"
#include "hosts/sdl/presentation.h"
#include "hosts/sdl/script_bridge.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/terminal_fallback.h"
#include "hosts/sdl/window_input.h"
#include "hosts/sdl/window_options.h"
#include "platform/host.h"

namespace picswap {

class SdlHost final : public Host, private InputActions {
 public:
  // player: a script whose input replaces the player's; record: where the session is written as
  // a script, or nullptr.
  explicit SdlHost(const WindowOptions& options, std::unique_ptr<SessionPlayer> player = nullptr,
                   std::ostream* record = nullptr);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void Attach(Pc& pc) override;
  void Poll() override;
  void WaitForToneTimer() override;
  [[nodiscard]] std::int64_t NowNs() override;
  [[nodiscard]] std::int32_t TimeOfDayHundredths() override;
  void Finish(int status) override;
  void ScreenModeChanged() override;

 private:
  // The window comes with the first switch to the 256-colour mode; until then the terminal is
  // the screen.
  [[nodiscard]] bool HasWindow() const { return presentation_.Display() != nullptr; }
  // A poll point with the window open: what the program shows is noted and presented if due.
  void ServePollPoint(Pacing::PollKind kind);
  // The host's own deadlines for the next wait: the script's next input, the audio device's.
  void ScheduleWakes();
  void FollowToneTimer();
  // SIGTERM or SIGHUP arrived: the program ends as if its window were closed.
  void EndOnSignal();

  void TakeScreenshot() override;
  void ToggleFullScreen() override { presentation_.ToggleFullScreen(); }
  void RedrawWindow() override { presentation_.Redraw(); }
  void InputArrived() override { pacing_.InputArrived(); }
  void PhotoDropped(const char* file) override;
  // The dropped photo's conversion has ended: the pair is written and the title says so, or why
  // the photo was refused.
  void CollectPhoto();

  WindowOptions options_;
  int volume_;  // 0-100
  Pc* pc_ = nullptr;
  Pacing pacing_;
  ScriptBridge bridge_;
  Presentation presentation_;
  WindowInput input_;
  TerminalFallback terminal_;
  std::unique_ptr<RealtimeToneDriver> toneDriver_;
  std::unique_ptr<SdlAudio> audio_;
  PhotoDrop photos_;
  bool endSignalSeen_ = false;
};

}  // namespace picswap
