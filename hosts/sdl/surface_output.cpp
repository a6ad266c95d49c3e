// SPDX-License-Identifier: MIT
// The picture drawn straight into the window's own surface, a changed row span at a time.
#include "hosts/sdl/surface_output.h"

namespace picswap {

namespace {

// The scaler writes 0xAARRGGBB words; a surface of 32-bit words with red, green and blue where
// those words keep them shows them as they are.
bool TakesScaledPixels(const SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u &&
         format->Gmask == 0x0000FF00u && format->Bmask == 0x000000FFu;
}

// Black where the picture is not: the bars left and right, or above and below.
void FillBars(SDL_Surface* surface, const PictureRect& rect) {
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  const SDL_Rect bars[] = {
      {0, 0, surface->w, rect.y},                                                    // above
      {0, rect.y + rect.height, surface->w, surface->h - rect.y - rect.height},      // below
      {0, rect.y, rect.x, rect.height},                                              // left
      {rect.x + rect.width, rect.y, surface->w - rect.x - rect.width, rect.height},  // right
  };
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
  }
}

}  // namespace

std::unique_ptr<SurfaceOutput> SurfaceOutput::Open(SDL_Window* window, PictureShape shape) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || !TakesScaledPixels(surface)) {
    return nullptr;
  }
  return std::unique_ptr<SurfaceOutput>(new SurfaceOutput(window, shape));
}

void SurfaceOutput::Forget() {
  whole_ = true;
  picture_.Forget();
}

void SurfaceOutput::Show(const ShownFrame& frame) {
  // A resized window gets a new surface; asking for it is cheap while it stays the same.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || !TakesScaledPixels(surface)) {
    return;
  }
  if (surface != surface_ || surface->w != width_ || surface->h != height_) {
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    Forget();
  }
  const PictureRect rect = FitPicture(surface->w, surface->h, shape_);
  const std::vector<RowSpan> rows = picture_.RowsToDraw(frame, rect.width, rect.height);
  if (rows.empty() && !whole_) {
    return;  // nothing the player could see has changed
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    return;
  }
  if (whole_) {
    FillBars(surface, rect);
  }
  DrawRows(surface, rect, frame, rows);
  if (SDL_MUSTLOCK(surface)) {
    SDL_UnlockSurface(surface);
  }
  const int handed = whole_ ? SDL_UpdateWindowSurface(window_)
                            : SDL_UpdateWindowSurfaceRects(window_, rects_.data(),
                                                           static_cast<int>(rects_.size()));
  if (handed == 0) {
    whole_ = false;
    picture_.Presented(frame);
  }
}

void SurfaceOutput::DrawRows(SDL_Surface* surface, const PictureRect& rect, const ShownFrame& frame,
                             const std::vector<RowSpan>& rows) {
  const std::ptrdiff_t pitch = surface->pitch / static_cast<int>(sizeof(std::uint32_t));
  auto* origin = static_cast<std::uint32_t*>(surface->pixels) + rect.y * pitch + rect.x;
  rects_.clear();
  for (const RowSpan& span : rows) {
    picture_.Draw(frame, span, origin + span.first * pitch, pitch);
    rects_.push_back(SDL_Rect{rect.x, rect.y + span.first, rect.width, span.Count()});
  }
}

}  // namespace picswap
