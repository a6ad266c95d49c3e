// SPDX-License-Identifier: MIT
// Presentation in the window host: opening the window, showing frames, title notices.
#include "hosts/sdl/presentation.h"

#include <iostream>

#include "hosts/common/frame_renderer.h"
#include "hosts/sdl/trace.h"
#include "hosts/sdl/window_settings.h"
#include "platform/pc.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr const char* kTitle = "picswap";

}  // namespace

Presentation::Presentation(const WindowOptions& options, Pacing& pacing)
    : options_(options), pacing_(pacing) {}

bool Presentation::Open(std::string& why) {
  display_ = SdlDisplay::Open(WindowRequest(), why);
  if (!display_) {
    return false;
  }
  Trace(TraceEvent::Window);
  pacing_.SetFrameInterval(display_->FrameIntervalMs() * kNsPerMs);
  pacing_.Invalidate();
  return true;
}

DisplayRequest Presentation::WindowRequest() const {
  // The command line first, then what this player had last time.
  DisplayRequest request;
  request.shape = options_.squarePixels ? kSquarePixelShape : kMonitorShape;
  const WindowSettings remembered = RememberedSettings();
  if (options_.scale > 0) {
    request.width = kScreenWidth * options_.scale;
    request.height = kScreenWidth * request.shape.height / request.shape.width * options_.scale;
    request.fullscreen = options_.fullscreen;  // a size asked for is a window's
  } else {
    request.width = remembered.width;
    // Square pixels asked for without a scale: the remembered width in the square shape, rather
    // than the square picture between bars in a 4:3 window.
    request.height = options_.squarePixels
                         ? remembered.width * request.shape.height / request.shape.width
                         : remembered.height;
    request.fullscreen = options_.fullscreen || remembered.fullscreen;
  }
  return request;
}

void Presentation::PresentIfDue(const Pc& pc, std::int64_t nowNs) {
  if (!display_) {
    return;
  }
  if (noticeUntilNs_ && nowNs >= *noticeUntilNs_) {
    SDL_SetWindowTitle(display_->Window(), kTitle);
    noticeUntilNs_.reset();
  }
  if (pacing_.PresentNow(nowNs)) {
    PresentAtOnce(pc, nowNs);
  }
}

void Presentation::PresentAtOnce(const Pc& pc, std::int64_t nowNs) {
  // A hidden window is not drawn; showing it again asks for a new frame.
  if (display_->Visible()) {
    Trace(TraceEvent::Drawing);
    CaptureFrame(pc.video, pc.mouseDriver, frame_);
    display_->Show(frame_);
    Trace(TraceEvent::Present);
  }
  pacing_.Presented(nowNs);
}

void Presentation::ToggleFullScreen() {
  display_->ToggleFullScreen();
  pacing_.SetFrameInterval(display_->FrameIntervalMs() * kNsPerMs);
  Redraw();
}

void Presentation::Redraw() {
  if (display_) {
    display_->ForgetPicture();
  }
  pacing_.Invalidate();
}

void Presentation::Notice(const std::string& text, std::int64_t nowNs) {
  if (!display_) {
    return;
  }
  SDL_SetWindowTitle(display_->Window(), (std::string(kTitle) + " - " + text).c_str());
  noticeUntilNs_ = nowNs + kNoticeNs;
  pacing_.WakeBy(*noticeUntilNs_);
}

WindowSettings RememberedSettings() {
  const std::optional<std::filesystem::path> file = WindowSettingsFile();
  return file ? ReadWindowSettings(*file) : WindowSettings{};
}

void Presentation::Close(int volume) {
  const std::optional<std::filesystem::path> file = WindowSettingsFile();
  if (display_ && file) {
    WindowSettings settings;
    display_->WindowedSize(settings.width, settings.height);
    settings.fullscreen = display_->FullScreen();
    settings.volume = volume;
    if (!WriteWindowSettings(*file, settings)) {
      std::cerr << "picswap: cannot write " << file->string() << "\n";
    }
  }
  display_.reset();
}

}  // namespace picswap
