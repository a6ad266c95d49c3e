// SPDX-License-Identifier: MIT
// A host's picture of the frame at its output size, kept up to date: only the output rows that
// show what changed since the last presentation are scaled again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/common/frame_changes.h"
#include "hosts/common/frame_renderer.h"
#include "hosts/common/frame_scaler.h"

namespace picswap {

class ScaledPicture {
 public:
  // The output rows to draw for frame at width x height: every row when either size is new or
  // after Forget, else those that show rows that changed.
  [[nodiscard]] std::vector<RowSpan> RowsToDraw(const ShownFrame& frame, int width, int height);
  // Draws output rows of frame at the size RowsToDraw was last given: row rows.first to target,
  // each next row pitch pixels further on.
  void Draw(const ShownFrame& frame, RowSpan rows, std::uint32_t* target, std::ptrdiff_t pitch);
  // The output shows frame now.
  void Presented(const ShownFrame& frame) { changes_.Presented(frame); }
  // What the output shows is no longer known: the next frame is drawn whole.
  void Forget() { changes_.Forget(); }

 private:
  std::optional<FrameScaler> scaler_;
  FrameChanges changes_;
};

}  // namespace picswap
