// SPDX-License-Identifier: MIT
// Where a new score line goes in the score file, and how it gets there: in the file's next version
// where one can be made, else in place.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/locked_file.h"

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

[[nodiscard]] AppendPlan PlanAppend(const LockedFile& file);

// Puts the line (with its leading CR LF, if any) at the append point, the kept tail behind it.
// A regular file gets a next version written beside it and renamed over it, so that it is at every
// moment the old file or the new one, whole. Where no next version can be made (a directory that
// may not be written, no room for a whole copy, a name beside the file that cannot be freed, an
// owner or a group that cannot be kept), the line goes into the file itself.
void AddLine(LockedFile& file, const AppendPlan& plan, std::string_view line);

}  // namespace picswap
