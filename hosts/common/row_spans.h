// SPDX-License-Identifier: MIT
// Runs of rows of a frame or an image: what changed, what is drawn again.
#pragma once

#include <vector>

namespace picswap {

// Rows first to end - 1.
struct RowSpan {
  int first = 0;
  int end = 0;
  [[nodiscard]] int Count() const { return end - first; }
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The marked rows as spans, in order, touching rows joined.
[[nodiscard]] std::vector<RowSpan> SpansOf(const std::vector<bool>& marked);

}  // namespace picswap
