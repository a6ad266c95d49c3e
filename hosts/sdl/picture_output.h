// SPDX-License-Identifier: MIT
// Where the window's picture is drawn: the window's own surface, or a renderer's texture.
#pragma once

#include "hosts/common/frame_renderer.h"

namespace picswap {

class PictureOutput {
 public:
  virtual ~PictureOutput() = default;
  // Draws what changed of frame since the last call into the picture's rectangle, black bars
  // around it, and shows it.
  virtual void Show(const ShownFrame& frame) = 0;
  // The window's pixels are lost (exposed, resized, a reset device): the next frame is drawn
  // whole.
  virtual void Forget() = 0;
};

}  // namespace picswap
