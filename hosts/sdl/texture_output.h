// SPDX-License-Identifier: MIT
// The picture drawn into a streaming texture of the picture's size, a changed row span at a time,
// and shown by a renderer: for a window without a surface of its own, or when SDL_RENDER_DRIVER
// asks for a renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/common/scaled_picture.h"
#include "hosts/sdl/picture_output.h"
#include "hosts/sdl/picture_rect.h"

namespace picswap {

class TextureOutput final : public PictureOutput {
 public:
  // nullptr with the reason in why when the window gets no renderer.
  [[nodiscard]] static std::unique_ptr<TextureOutput> Open(SDL_Window* window, PictureShape shape,
                                                           std::string& why);
  ~TextureOutput() override;
  TextureOutput(const TextureOutput&) = delete;
  TextureOutput& operator=(const TextureOutput&) = delete;

  void Show(const ShownFrame& frame) override;
  void Forget() override;

 private:
  TextureOutput(SDL_Renderer* renderer, PictureShape shape);
  // A texture of the picture's size, within the renderer's largest.
  [[nodiscard]] bool PrepareTexture(int width, int height);

  SDL_Renderer* renderer_;
  PictureShape shape_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  int maxTextureSize_ = 0;  // 0: no limit known
  ScaledPicture picture_;
};

}  // namespace picswap
