// SPDX-License-Identifier: MIT
// Where a new score line goes in the score file, and the room made for it there.
#pragma once

#include <cstdint>
#include <string_view>

#include "scores/score_file_handle.h"

namespace picswap {

struct AppendPlan {
  // Where the line is written: the first 1Ah of the file (the end of its text), else its end.
  std::int64_t offset = 0;
  // The text before the line ends inside a line (no CR LF): a CR LF goes first, so the new score
  // is a line of its own.
  bool endLineFirst = false;
  // Bytes follow the first 1Ah: they are moved behind the new line, 1Ah first, and kept.
  bool keepTail = false;
};

[[nodiscard]] AppendPlan PlanAppend(const ScoreFileHandle& file);

// Moves the bytes from offset to the end of the file by room bytes towards the end. The bytes
// that land past the old end go first: that alone needs room on the medium and overwrites nothing,
// so a full medium fails it with the file cut back as it was. The rest moves inside the old
// length, from the last block back to the first, so that every byte stays somewhere in the file
// even if a write fails half-way; the bytes at offset itself are only overwritten by the caller
// afterwards.
void MoveTailBack(ScoreFileHandle& file, std::int64_t offset, std::int64_t room);

// Writes bytes at offset in the same order: first the part past the file's end (cut back on a
// failure), then the part inside it.
void WriteGrowingFirst(ScoreFileHandle& file, std::int64_t offset, std::string_view bytes);

}  // namespace picswap
