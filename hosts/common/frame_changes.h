// SPDX-License-Identifier: MIT
// The rows of the frame that changed since the frame presented last, so that a host scales and
// hands over only those: a pick, a preview step or a drop touches two squares, not the screen.
#pragma once

#include <vector>

#include "hosts/common/frame_renderer.h"
#include "hosts/common/row_spans.h"
#include "hosts/common/source_frame.h"

namespace picswap {

class FrameChanges {
 public:
  // The rows of frame that may look different from the frame presented last, in order, touching
  // rows joined: every row when nothing is known to be shown (at first, after Forget), when the
  // frame's size or any colour changed; else the rows whose indices differ, and where the pointer
  // moved, appeared or went, the rows it covered and covers.
  [[nodiscard]] std::vector<RowSpan> ChangedRows(const ShownFrame& frame) const;
  // frame is what is shown now.
  void Presented(const ShownFrame& frame);
  // What is shown is no longer known (a new surface, an exposed window).
  void Forget() { known_ = false; }

 private:
  ShownFrame last_;
  bool known_ = false;
};

}  // namespace picswap
