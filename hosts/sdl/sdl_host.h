// SPDX-License-Identifier: MIT
// The window host: the display in an SDL window, keyboard and mouse from its events, the tone
// timer on a real-time thread and the speaker on the audio device.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "hosts/common/realtime_tone_driver.h"
#include "hosts/sdl/click_keeper.h"
#include "hosts/sdl/picture_rect.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/sdl_display.h"
#include "hosts/sdl/session_player.h"
#include "hosts/sdl/session_recorder.h"
#include "hosts/sdl/terminal_screen.h"
#include "hosts/sdl/window_options.h"
#include "hosts/sdl/window_settings.h"
#include "platform/host.h"

namespace picswap {

class SdlHost final : public Host, private ScriptedInput {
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

 private:
  // The window comes with the first switch to the 256-colour mode; until then the terminal is
  // the screen. Returns false while there is no window.
  [[nodiscard]] bool EnsureWindow();
  // The window as the command line and the remembered settings ask for it.
  [[nodiscard]] DisplayRequest WindowRequest() const;
  // Writes the window's size and full-screen state for the next run.
  void RememberWindow();
  void PollTerminal();

  // Takes in the waiting events in order, up to a button release that must wait; first gathers
  // the window system's events unless that has just been done.
  enum class Pump { Yes, No };
  void TakeEvents(Pump pump = Pump::Yes);
  // Waits up to timeoutMs for input, then takes it in.
  void WaitForInput(Uint32 timeoutMs);
  // A key or a button came in just now: the program is answering it, so polls do not sleep.
  void NoteAction();
  [[nodiscard]] bool RespondingToInput() const;
  [[nodiscard]] bool ReleaseMustWait(const SDL_MouseButtonEvent& event);
  // While input waits behind a release: the window closed or the interrupt key still end the
  // program.
  void ScanForEndRequests();
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKeyDown(const SDL_KeyboardEvent& event);
  void HandleText(const SDL_TextInputEvent& event);
  void HandleMotion(const SDL_MouseMotionEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void LoseFocus();
  void ApplyWarp();
  void UpdateHostPointer(int windowX, int windowY);
  void SendButtons();
  // PrintScreen: what the player sees, into the data directory.
  void TakeScreenshot();

  // Every input reaches the program through these, and is recorded there.
  void DeliverKey(const Key& key);
  void DeliverInterrupt();
  void DeliverMove(int x, int y);
  void DeliverButtons(int buttons);
  void DeliverQuit();
  void ScriptKey(const KeyStroke& stroke) override;
  void ScriptMove(int x, int y) override;
  void ScriptButtons(int buttons) override;
  void ScriptClock(std::int32_t hundredths) override;
  void ScriptQuit() override;
  // Gives the program what the script holds for now.
  void PlayScript();
  [[nodiscard]] Uint32 MsUntilScriptDue();

  // The time of day the program reads: the local time, moved by a replay's clock.
  [[nodiscard]] std::int32_t WithClockOffset(std::int32_t local) const;
  [[nodiscard]] static std::int32_t LocalTimeOfDay();

  [[nodiscard]] bool PresentPending() const;
  [[nodiscard]] Uint32 MsUntilPresentDue() const;
  void PresentIfDue();
  [[nodiscard]] bool ProgramChangedSinceLastPoll();
  // How long a poll of a program that changed nothing may sleep.
  [[nodiscard]] Uint32 IdleWaitMs() const;
  // Opens the audio device while tones play and closes it in long silences.
  void FollowToneTimer();

  WindowOptions options_;
  Pc* pc_ = nullptr;
  std::unique_ptr<SessionPlayer> player_;
  std::ostream* recordStream_;
  std::unique_ptr<SessionRecorder> recorder_;
  std::optional<std::filesystem::path> settingsFile_;
  std::uint64_t pollPoints_ = 0;  // poll points of the program so far (polls and tone waits)
  bool quitRequested_ = false;
  std::int32_t clockOffset_ = 0;  // hundredths added to the local time of day
  std::optional<std::int32_t> pinnedTimeOfDay_;  // what the next clock read gives
  // Since when the program has been quiet, for a script's settle.
  std::int64_t quietSinceNs_ = 0;
  std::uint64_t quietVideo_ = 0, quietPointer_ = 0;
  std::unique_ptr<RealtimeToneDriver> toneDriver_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlDisplay> display_;
  TerminalScreen terminal_;
  int quietTerminalPolls_ = 0;
  std::uint64_t terminalGeneration_ = 0;

  // What was last presented, and what the program had drawn at the last poll.
  std::uint64_t presentedVideo_ = 0, presentedPointer_ = 0;
  std::uint64_t polledVideo_ = 0, polledPointer_ = 0;
  bool presentedAny_ = false;
  bool windowDirty_ = false;
  Uint32 lastPresentMs_ = 0;
  Uint32 lastChangeMs_ = 0;  // when the program last changed the display or the pointer
  std::optional<Uint32> lastActionMs_;  // when the player last pressed a key or a button

  // Input.
  bool focused_ = false;
  Uint32 focusGainedMs_ = 0;
  bool focusClickPending_ = false;  // the next press may be the click that focused the window
  bool swallowText_ = false;     // the text of a key already given as a key
  int heldButtons_ = 0;          // pressed host buttons
  int swallowedButtons_ = 0;     // of those, the ones whose press only focused the window
  ClickKeeper clicks_;
  std::optional<Uint32> releaseWaitMs_;  // input waits behind a release, due in this many ms
  bool hostPointerHidden_ = false;
  std::optional<WindowPoint> warpEcho_;  // the motion our own warp will report
};

}  // namespace picswap
