// SPDX-License-Identifier: MIT
// The rows of the frame that changed since the frame presented last.
#include "hosts/common/frame_changes.h"

#include <algorithm>
#include <cstring>

#include "hosts/common/pointer_sprite.h"

namespace picswap {

namespace {

// Marks the rows the pointer sprite covers below its hot spot, clipped to the frame, so a pointer
// partly above the top marks only its visible rows.
void MarkPointerRows(const std::optional<Point>& pointer, std::vector<bool>& changed) {
  if (!pointer) return;
  const int height = static_cast<int>(changed.size());
  for (int y = std::max(0, int{pointer->y}); y < std::min(height, pointer->y + kPointerHeight);
       ++y) {
    changed[y] = true;
  }
}

}  // namespace

std::vector<RowSpan> FrameChanges::ChangedRows(const ShownFrame& frame) const {
  if (frame.height <= 0) {
    return {};
  }
  // Any colour change can recolour pixels on any row without their indices changing, so the whole
  // frame becomes one span.
  if (!known_ || frame.width != last_.width || frame.height != last_.height ||
      frame.colours != last_.colours) {
    return {RowSpan{0, frame.height}};
  }
  std::vector<bool> changed(static_cast<std::size_t>(frame.height), false);
  const std::size_t width = static_cast<std::size_t>(frame.width);
  for (int y = 0; y < frame.height; ++y) {
    // Indices alone decide each row here, since sizes and colours already match the last frame.
    const std::size_t at = y * width;
    changed[y] = std::memcmp(frame.indices.data() + at, last_.indices.data() + at, width) != 0;
  }
  // Marks both positions, so the old sprite is erased where it was and the new one drawn where it
  // is.
  if (frame.pointer != last_.pointer) {
    MarkPointerRows(frame.pointer, changed);
    MarkPointerRows(last_.pointer, changed);
  }
  return SpansOf(changed);
}

void FrameChanges::Presented(const ShownFrame& frame) {
  last_ = frame;
  known_ = true;
}

}  // namespace picswap
