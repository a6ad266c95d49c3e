// SPDX-License-Identifier: MIT
// The picture drawn into a streaming texture a changed row span at a time, shown by a renderer.
#include "hosts/sdl/texture_output.h"

#include <algorithm>

namespace picswap {

std::unique_ptr<TextureOutput> TextureOutput::Open(SDL_Window* window, PictureShape shape,
                                                   std::string& why) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<TextureOutput>(new TextureOutput(renderer, shape));
}

TextureOutput::TextureOutput(SDL_Renderer* renderer, PictureShape shape)
    : renderer_(renderer), shape_(shape) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0) {
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  }
}

TextureOutput::~TextureOutput() {
  Forget();
  SDL_DestroyRenderer(renderer_);
}

void TextureOutput::Forget() {
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  picture_.Forget();
}

bool TextureOutput::PrepareTexture(int width, int height) {
  if (maxTextureSize_ > 0 && std::max(width, height) > maxTextureSize_) {
    // The renderer stretches the last bit; its limit is far beyond any desktop of today.
    const int larger = std::max(width, height);
    width = std::max(1, width * maxTextureSize_ / larger);
    height = std::max(1, height * maxTextureSize_ / larger);
  }
  if (texture_ != nullptr && width == width_ && height == height_) {
    return true;
  }
  Forget();
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  width_ = width;
  height_ = height;
  return texture_ != nullptr;
}

void TextureOutput::Show(const ShownFrame& frame) {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureRect rect = FitPicture(outputWidth, outputHeight, shape_);
  if (rect.width <= 0 || rect.height <= 0 || !PrepareTexture(rect.width, rect.height)) {
    return;
  }
  const std::vector<RowSpan> rows = picture_.RowsToDraw(frame, width_, height_);
  if (rows.empty()) {
    return;  // nothing the player could see has changed
  }
  for (const RowSpan& span : rows) {
    const SDL_Rect changed{0, span.first, width_, span.Count()};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &changed, &pixels, &pitch) != 0) {
      return;
    }
    picture_.Draw(frame, span, static_cast<std::uint32_t*>(pixels),
                  pitch / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(texture_);
  }
  // A renderer's frame is drawn whole each time: the bars, then the texture into the rectangle.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  picture_.Presented(frame);
}

}  // namespace picswap
