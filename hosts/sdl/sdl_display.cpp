// SPDX-License-Identifier: MIT
// The window and its presentation: the frame enlarged pixel for pixel, then fitted smoothly into
// the 4:3 picture rectangle between black bars.
#include "hosts/sdl/sdl_display.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "hosts/common/window_icon.h"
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

void DestroyTexture(SDL_Texture*& texture) {
  if (texture != nullptr) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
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
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) {
    renderer = SDL_CreateRenderer(window, -1, 0);
  }
  if (renderer == nullptr) {
    why = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto display = std::unique_ptr<SdlDisplay>(new SdlDisplay(window, renderer, request.shape));
  if (request.fullscreen) {
    display->ToggleFullScreen();
  }
  return display;
}

SdlDisplay::SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, PictureShape shape)
    : window_(window),
      renderer_(renderer),
      frameIntervalMs_(RefreshIntervalMs(window)),
      shape_(shape) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0) {
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  }
}

SdlDisplay::~SdlDisplay() {
  DestroyTexture(enlarged_);
  DestroyTexture(source_);
  SDL_DestroyRenderer(renderer_);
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

void SdlDisplay::ForgetTextures() {
  DestroyTexture(enlarged_);
  DestroyTexture(source_);
}

bool SdlDisplay::PrepareSource(int width, int height) {
  if (source_ != nullptr && width == sourceWidth_ && height == sourceHeight_) {
    return true;
  }
  DestroyTexture(source_);
  source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              width, height);
  if (source_ == nullptr) {
    return false;
  }
  SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  sourceWidth_ = width;
  sourceHeight_ = height;
  return true;
}

bool SdlDisplay::PrepareEnlarged(int width, int height) {
  if (enlarged_ != nullptr && width == enlargedWidth_ && height == enlargedHeight_) {
    return true;
  }
  DestroyTexture(enlarged_);
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
  if (enlarged_ == nullptr) {
    return false;
  }
  SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  enlargedWidth_ = width;
  enlargedHeight_ = height;
  return true;
}

void SdlDisplay::DrawEnlarged(const RgbImage& frame, const PictureRect& rect) {
  const ScaleFactors factors = PrescaleFactors(rect, frame.width, frame.height, maxTextureSize_);
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  if (PrepareEnlarged(frame.width * factors.x, frame.height * factors.y) &&
      SDL_SetRenderTarget(renderer_, enlarged_) == 0) {
    SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, enlarged_, nullptr, &target);
    return;
  }
  // A renderer that cannot draw into a texture still shows the picture, only less evenly.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, source_, nullptr, &target);
}

void SdlDisplay::Show(const RgbImage& frame) {
  if (frame.width <= 0 || frame.height <= 0 || !PrepareSource(frame.width, frame.height)) {
    return;
  }
  SDL_UpdateTexture(source_, nullptr, frame.pixels.data(),
                    frame.width * static_cast<int>(sizeof(std::uint32_t)));
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const PictureRect rect = FitPicture(outputWidth, outputHeight, shape_);
  if (rect.width > 0 && rect.height > 0) {
    DrawEnlarged(frame, rect);
  }
  SDL_RenderPresent(renderer_);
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
