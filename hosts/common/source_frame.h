// SPDX-License-Identifier: MIT
// A frame in its own pixels as a scaler reads it: one row at a time, in 0xAARRGGBB.
#pragma once

#include <cstdint>

namespace picswap {

class SourceFrame {
 public:
  virtual ~SourceFrame() = default;
  [[nodiscard]] virtual int Width() const = 0;
  [[nodiscard]] virtual int Height() const = 0;
  // Writes row y (0 to Height() - 1) into out, Width() pixels.
  virtual void Row(int y, std::uint32_t* out) const = 0;
};

}  // namespace picswap
