// SPDX-License-Identifier: MIT
// The picture drawn straight into the window's own surface (shared memory on X11) and handed
// over a changed row span at a time, without a renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "hosts/common/scaled_picture.h"
#include "hosts/sdl/picture_output.h"
#include "hosts/sdl/picture_rect.h"

namespace picswap {

class SurfaceOutput final : public PictureOutput {
 public:
  // nullptr when the window has no surface of 32-bit pixels with red, green and blue in the
  // bytes the scaler writes them in.
  [[nodiscard]] static std::unique_ptr<SurfaceOutput> Open(SDL_Window* window, PictureShape shape);

  void Show(const ShownFrame& frame) override;
  void Forget() override;

 private:
  SurfaceOutput(SDL_Window* window, PictureShape shape) : window_(window), shape_(shape) {}
  void DrawRows(SDL_Surface* surface, const PictureRect& rect, const ShownFrame& frame,
                const std::vector<RowSpan>& rows);

  SDL_Window* window_;
  PictureShape shape_;
  ScaledPicture picture_;
  // The surface drawn on last, and its size: a new one has nothing on it yet.
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  bool whole_ = true;  // the next frame is drawn whole, bars included
  std::vector<SDL_Rect> rects_;
};

}  // namespace picswap
