// SPDX-License-Identifier: MIT
// The window and its presentation: the frame scaled into the picture rectangle (4:3, or 320:200
// with square pixels) between black bars, on the window's own surface or through a renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/common/frame_renderer.h"
#include "hosts/sdl/picture_output.h"
#include "hosts/sdl/picture_rect.h"

namespace picswap {

// How the window is to be opened.
struct DisplayRequest {
  int width = 0;  // the window's size; 0: the largest of 1x to 3x that fits on the desktop
  int height = 0;
  bool fullscreen = false;
  PictureShape shape = kMonitorShape;
};

class SdlDisplay {
 public:
  // Opens the window, titled and with the game's icon; nullptr when there is no display to open it
  // on (the reason is in why).
  [[nodiscard]] static std::unique_ptr<SdlDisplay> Open(const DisplayRequest& request,
                                                        std::string& why);
  ~SdlDisplay();
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Draws what changed of the frame into the window and shows it.
  void Show(const ShownFrame& frame) { output_->Show(frame); }
  // Alt+Enter: the whole desktop, or back to the window as it was.
  void ToggleFullScreen();
  // What the window shows is lost (exposed, resized, a reset device): the next frame is drawn
  // whole.
  void ForgetPicture() { output_->Forget(); }

  [[nodiscard]] SDL_Window* Window() const { return window_; }
  [[nodiscard]] Uint32 WindowId() const { return SDL_GetWindowID(window_); }
  // The picture in window points, the units of mouse events and pointer warps.
  [[nodiscard]] PictureRect PictureInWindow() const;
  // Shortest time between two presentations: one refresh of the display.
  [[nodiscard]] Uint32 FrameIntervalMs() const { return frameIntervalMs_; }
  [[nodiscard]] bool Visible() const;
  [[nodiscard]] bool FullScreen() const { return fullScreen_; }
  // The window's size when it is not full screen.
  void WindowedSize(int& width, int& height) const;

 private:
  SdlDisplay(SDL_Window* window, std::unique_ptr<PictureOutput> output, PictureShape shape);

  SDL_Window* window_;
  std::unique_ptr<PictureOutput> output_;
  Uint32 frameIntervalMs_ = 16;
  PictureShape shape_;
  bool fullScreen_ = false;
  int windowedWidth_ = 0, windowedHeight_ = 0, windowedX_ = 0, windowedY_ = 0;
};

}  // namespace picswap
