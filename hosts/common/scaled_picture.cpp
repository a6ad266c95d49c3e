// SPDX-License-Identifier: MIT
// A host's picture of the frame at its output size, kept up to date.
#include "hosts/common/scaled_picture.h"

namespace picswap {

std::vector<RowSpan> ScaledPicture::RowsToDraw(const ShownFrame& frame, int width, int height) {
  if (width <= 0 || height <= 0 || frame.width <= 0 || frame.height <= 0) {
    return {};
  }
  if (!scaler_ || scaler_->Width() != width || scaler_->Height() != height ||
      scaler_->SourceWidth() != frame.width || scaler_->SourceHeight() != frame.height) {
    scaler_.emplace(frame.width, frame.height, width, height);
    changes_.Forget();
  }
  return scaler_->OutputRows(changes_.ChangedRows(frame));
}

void ScaledPicture::Draw(const ShownFrame& frame, RowSpan rows, std::uint32_t* target,
                         std::ptrdiff_t pitch) {
  if (scaler_) {
    scaler_->Draw(frame, rows, target, pitch);
  }
}

}  // namespace picswap
