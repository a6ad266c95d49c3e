// SPDX-License-Identifier: MIT
// The mouse of the window host: motion to mouse units, buttons through the click keeper, the
// focus rules (a click that only brings the window to the front is not the program's), the
// driver's pointer warps and the host pointer hidden where the program draws its own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "hosts/common/button_set.h"
#include "hosts/common/click_keeper.h"
#include "hosts/sdl/picture_rect.h"

namespace picswap {

class MouseDriver;
class ScriptBridge;
class SdlDisplay;

class MouseInput {
 public:
  explicit MouseInput(ScriptBridge& bridge) : bridge_(bridge) {}

  // The window is open; the program's pointer is this driver's.
  void WindowOpened(const SdlDisplay& display, MouseDriver& driver);
  [[nodiscard]] bool Focused() const { return focused_; }
  void FocusGained(Uint32 timestamp);
  void FocusLost();
  void Motion(const SDL_MouseMotionEvent& event);
  void Button(const SDL_MouseButtonEvent& event);
  // For a release of a held button: how many milliseconds it must wait before it is given, so
  // that the program sees the button down; nullopt when it may be given now.
  [[nodiscard]] std::optional<Uint32> ReleaseWait(const SDL_MouseButtonEvent& event) const;
  // The program polled.
  void Polled() { clicks_.Polled(); }
  // Moves the host pointer where the program's driver put its own.
  void ApplyWarp();

 private:
  void UpdateHostPointer(int windowX, int windowY);
  void SendButtons();

  ScriptBridge& bridge_;
  const SdlDisplay* display_ = nullptr;
  MouseDriver* driver_ = nullptr;
  bool focused_ = false;
  Uint32 focusGainedMs_ = 0;
  bool focusClickPending_ = false;  // the next press may be the click that focused the window
  ButtonSet heldButtons_;           // pressed host buttons
  ButtonSet swallowedButtons_;      // of those, the ones whose press only focused the window
  ClickKeeper clicks_;
  bool hostPointerHidden_ = false;
  std::optional<WindowPoint> warpEcho_;  // the motion our own warp will report
};

}  // namespace picswap
