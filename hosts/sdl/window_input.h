// SPDX-License-Identifier: MIT
// The input of the window host: SDL's event queue taken in order (a release that must wait holds
// everything behind it), keys and text to the program's keys, window events, and the mouse
// through MouseInput. Waiting for input wakes on the first event.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "hosts/sdl/mouse_input.h"

namespace picswap {

class MouseDriver;
class ScriptBridge;
class SdlDisplay;

// What the player's input asks of the rest of the host.
class InputActions {
 public:
  virtual ~InputActions() = default;
  virtual void TakeScreenshot() = 0;
  virtual void ToggleFullScreen() = 0;
  // The window must be drawn again (exposed, resized, a lost device).
  virtual void RedrawWindow() = 0;
  // Input has reached the program, which answers at its next polls.
  virtual void InputArrived() = 0;
  // A file was dropped on the window: a photo for the next puzzle.
  virtual void PhotoDropped(const char* file) = 0;
};

class WindowInput {
 public:
  WindowInput(ScriptBridge& bridge, InputActions& actions)
      : bridge_(bridge), actions_(actions), mouse_(bridge) {}

  void WindowOpened(SdlDisplay& display, MouseDriver& driver);
  // The program polled: a held release may be due.
  void Polled() { mouse_.Polled(); }
  // Takes in the waiting events.
  void TakeEvents();
  // Waits up to timeoutNs for the first event, then takes in the waiting events.
  void WaitForInput(std::int64_t timeoutNs);
  // Moves the host pointer where the program's driver put its own.
  void ApplyWarp() { mouse_.ApplyWarp(); }

 private:
  void TakeQueued();
  // While input waits behind a release: a closed window or the interrupt key still end the
  // program.
  void ScanForEndRequests();
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKeyDown(const SDL_KeyboardEvent& event);
  void HandleText(const SDL_TextInputEvent& event);

  ScriptBridge& bridge_;
  InputActions& actions_;
  MouseInput mouse_;
  SdlDisplay* display_ = nullptr;
  bool swallowText_ = false;                  // the text of a key already given as a key
  std::optional<std::int64_t> releaseDueNs_;  // input waits behind a release until then
};

}  // namespace picswap
