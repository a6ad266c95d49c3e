// SPDX-License-Identifier: MIT
// The window and its presentation: the frame scaled into the picture rectangle between black
// bars, on the window's own surface or through a renderer.
#include "hosts/sdl/sdl_display.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "hosts/common/window_icon.h"
#include "hosts/sdl/surface_output.h"
#include "hosts/sdl/texture_output.h"
#include "hosts/sdl/window_size.h"
#include "platform/video_state.h"

namespace picswap {

namespace {

constexpr int kFallbackRefreshHz = 60;

// The usable area of the first display (the desktop less panels and docks), when SDL knows it.
std::optional<WindowSize> UsableDesktop() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return std::nullopt;
  }
  return WindowSize{usable.w, usable.h};
}

// Without a display SDL falls back to a driver that draws where nobody sees it; the game would
// run unseen. Such a driver is taken only when the player asks for it by name.
bool VisibleDriver(std::string& why) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  if ((name == "offscreen" || name == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    why = "no display found (SDL offers only its invisible " + name +
          " driver; set SDL_VIDEODRIVER=" + name + " to play unseen)";
    return false;
  }
  return true;
}

void SetIcon(SDL_Window* window) {
  // SDL only reads the pixels, and copies them before this returns.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(kWindowIconPixels.data()), kWindowIconSize, kWindowIconSize, 32,
      kWindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon != nullptr) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

Uint32 RefreshIntervalMs(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int hz = kFallbackRefreshHz;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  return static_cast<Uint32>(std::max(1, 1000 / hz));
}

// The window's own surface takes the picture with the least work: the changed rows are handed
// to the window system as they are. A renderer is taken where the window has no such surface, or
// when the player names one in SDL_RENDER_DRIVER.
std::unique_ptr<PictureOutput> OpenOutput(SDL_Window* window, PictureShape shape,
                                          std::string& why) {
  if (std::getenv("SDL_RENDER_DRIVER") == nullptr) {
    if (std::unique_ptr<SurfaceOutput> surface = SurfaceOutput::Open(window, shape)) {
      return surface;
    }
  }
  return TextureOutput::Open(window, shape, why);
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const DisplayRequest& request, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  if (!VisibleDriver(why)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const std::optional<WindowSize> desktop = UsableDesktop();
  WindowSize size{request.width, request.height};
  if (size.width <= 0 || size.height <= 0) {
    size = DefaultWindowSize(request.shape, desktop);
  }
  size = FitToDesktop(size, desktop);
  SDL_Window* window = SDL_CreateWindow("picswap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SetIcon(window);
  SDL_SetWindowMinimumSize(window, kScreenWidth,
                           kScreenWidth * request.shape.height / request.shape.width);
  std::unique_ptr<PictureOutput> output = OpenOutput(window, request.shape, why);
  if (!output) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto display =
      std::unique_ptr<SdlDisplay>(new SdlDisplay(window, std::move(output), request.shape));
  if (request.fullscreen) {
    display->ToggleFullScreen();
  }
  return display;
}

SdlDisplay::SdlDisplay(SDL_Window* window, std::unique_ptr<PictureOutput> output,
                       PictureShape shape)
    : window_(window),
      output_(std::move(output)),
      frameIntervalMs_(RefreshIntervalMs(window)),
      shape_(shape) {}

SdlDisplay::~SdlDisplay() {
  output_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PictureRect SdlDisplay::PictureInWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return FitPicture(width, height, shape_);
}

void SdlDisplay::WindowedSize(int& width, int& height) const {
  if (fullScreen_) {
    width = windowedWidth_;
    height = windowedHeight_;
  } else {
    SDL_GetWindowSize(window_, &width, &height);
  }
}

bool SdlDisplay::Visible() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlDisplay::ToggleFullScreen() {
  if (!fullScreen_) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    fullScreen_ = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    // Some window managers keep the desktop's size after full screen; put the window back.
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    fullScreen_ = false;
  }
  frameIntervalMs_ = RefreshIntervalMs(window_);
}

}  // namespace picswap
