// SPDX-License-Identifier: MIT
// Runs of rows of a frame or an image.
#include "hosts/common/row_spans.h"

namespace picswap {

std::vector<RowSpan> SpansOf(const std::vector<bool>& marked) {
  std::vector<RowSpan> spans;
  for (int y = 0; y < static_cast<int>(marked.size()); ++y) {
    if (!marked[y]) continue;
    if (!spans.empty() && spans.back().end == y) {
      spans.back().end = y + 1;
    } else {
      spans.push_back(RowSpan{y, y + 1});
    }
  }
  return spans;
}

}  // namespace picswap
