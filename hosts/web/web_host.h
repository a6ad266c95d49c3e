// SPDX-License-Identifier: MIT
// The web host: the display on the page's canvas, keyboard, mouse and touch from the page's
// events, the tone timer on the page's clock and the speaker in Web Audio. The program's blocking
// flow runs under Asyncify: a poll point yields to the browser.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "hosts/common/button_set.h"
#include "hosts/common/click_keeper.h"
#include "hosts/common/pacing.h"
#include "hosts/common/pinnable_clock.h"
#include "hosts/web/web_bridge.h"
#include "hosts/web/web_tones.h"
#include "platform/awaited_input.h"
#include "platform/host.h"

namespace picswap {

class WebHost final : public Host {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  void Attach(Pc& pc) override;
  void Poll() override;
  void WaitForToneTimer() override;
  [[nodiscard]] std::int64_t NowNs() override;
  [[nodiscard]] std::int32_t TimeOfDayHundredths() override;
  void Finish(int status) override;
  void UpdateScoreFile(const std::function<void()>& append) override;

 private:
  // Takes in the waiting events in order, up to a button release that must wait.
  void TakeEvents();
  [[nodiscard]] bool ReleaseMustWait(const web::PageEvent& event);
  void HandleEvent(const web::PageEvent& event);
  void HandleKey(const web::PageEvent& event);
  void HandleButtons(const web::PageEvent& event);

  // Tells the pacing rule what the program shows now, presents a frame if it is due, and makes
  // sure that the host looks again when a tone starts, a held-back release is due or the time of
  // day the program watches moves on.
  void ServePollPoint(Pacing::PollKind kind);
  void PresentNow(std::int64_t nowNs);
  // Tells the page when what the program waits for has changed.
  void ReportAwaitedInput();
  // Lets the browser run for waitNs at most (0: as briefly as it allows, and only once a display
  // frame while the program is busy); input ends the wait.
  void LetBrowserRun(std::int64_t waitNs);

  Pc* pc_ = nullptr;
  AwaitedInput reportedAwaited_ = AwaitedInput::Nothing;
  std::unique_ptr<WebTones> tones_;
  double originMs_;
  PinnableClock timeOfDay_;  // on the local time of day; ?clock= pins the first read

  Pacing pacing_;
  std::int64_t lastYieldNs_ = 0;

  ButtonSet heldButtons_;  // the buttons the program was last given
  ClickKeeper clicks_;
  std::optional<std::uint32_t> releaseWaitMs_;  // input waits behind a release, due in this many ms
};

}  // namespace picswap
