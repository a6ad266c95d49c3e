// SPDX-License-Identifier: MIT
// Where a new score line goes in the score file, and the file's next version with the line in it.
#pragma once

#include <cstdint>
#include <string_view>

#include "scores/score_file_handle.h"

namespace picswap {

struct AppendPlan {
  // The file's size when the plan was made, under the file's lock.
  std::int64_t size = 0;
  // Where the line is written: the first 1Ah of the file (the end of its text), else its end.
  std::int64_t offset = 0;
  // The text before the line ends inside a line (no CR LF): a CR LF goes first, so the new score
  // is a line of its own.
  bool endLineFirst = false;
  // Bytes follow the first 1Ah: they go behind the new line, 1Ah first, and are kept.
  bool keepTail = false;
};

[[nodiscard]] AppendPlan PlanAppend(const ScoreFileHandle& file);

// Writes the file's next version beside it — the bytes before the append point, the line (with
// its leading CR LF, if any), then the kept tail — and puts it in the old one's place. Until the
// rename the old file is untouched; after it the new one is whole.
void ReplaceWithLineAdded(const ScoreFileHandle& file, const AppendPlan& plan,
                          std::string_view line);

}  // namespace picswap
