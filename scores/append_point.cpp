// SPDX-License-Identifier: MIT
// Where a new score line goes in the score file, and the file's next version with the line in it.
#include "scores/append_point.h"

#include <algorithm>
#include <array>

#include "platform/run_time_error.h"
#include "platform/text_file_bytes.h"

namespace picswap {

namespace {

constexpr std::int64_t kBlockBytes = 64 * 1024;

using Block = std::array<char, kBlockBytes>;

// The offset of the first 1Ah, or the file's size when there is none. The whole file is searched:
// the listing stops at the first 1Ah wherever it lies, so a line written behind it would never be
// listed.
std::int64_t FirstEndOfText(const ScoreFileHandle& file, std::int64_t size) {
  Block block;
  for (std::int64_t offset = 0; offset < size; offset += kBlockBytes) {
    const std::size_t got = file.ReadAt(offset, block);
    const auto found = std::find(block.begin(), block.begin() + got, kEndOfText);
    if (found != block.begin() + got) {
      return offset + (found - block.begin());
    }
  }
  return size;
}

char ByteAt(const ScoreFileHandle& file, std::int64_t offset) {
  char byte = 0;
  if (offset < 0 || file.ReadAt(offset, std::span<char>(&byte, 1)) != 1) {
    return 0;
  }
  return byte;
}

// True when the text before offset is empty or its last line was ended: by a CR, or by a CR LF
// (a LF after anything else is a character of the line, as the reading rules have it). NUL bytes
// after a line end count as text: the reader lists them as a line of their own, shown blank, and
// the new line must not swallow it.
bool TextEndsWithLineEnd(const ScoreFileHandle& file, std::int64_t offset) {
  if (offset == 0) {
    return true;
  }
  const char byte = ByteAt(file, offset - 1);
  return byte == kCarriageReturn ||
         (byte == kLineFeed && ByteAt(file, offset - 2) == kCarriageReturn);
}

// Copies the bytes from begin to end of the old file to the end of the new one, block by block.
void CopyBytes(const ScoreFileHandle& file, std::int64_t begin, std::int64_t end,
               ReplacementFile& next) {
  Block block;
  for (std::int64_t offset = begin; offset < end; offset += kBlockBytes) {
    const auto length = static_cast<std::size_t>(std::min(kBlockBytes, end - offset));
    if (file.ReadAt(offset, std::span<char>(block).first(length)) != length) {
      throw RunTimeError(ErrorNumber::DeviceIoError);  // the file shrank under us
    }
    next.Append(std::string_view(block.data(), length));
  }
}

}  // namespace

AppendPlan PlanAppend(const ScoreFileHandle& file) {
  const std::int64_t size = file.Size();
  AppendPlan plan;
  plan.size = size;
  plan.offset = FirstEndOfText(file, size);
  plan.endLineFirst = !TextEndsWithLineEnd(file, plan.offset);
  // A single 1Ah at the very end only marks the end of the text: the line is written over it.
  plan.keepTail = size - plan.offset > 1;
  return plan;
}

void ReplaceWithLineAdded(const ScoreFileHandle& file, const AppendPlan& plan,
                          std::string_view line) {
  ReplacementFile next(file);
  CopyBytes(file, 0, plan.offset, next);
  next.Append(line);
  // A lone 1Ah at the end is left behind: the line takes its place.
  if (plan.keepTail) {
    CopyBytes(file, plan.offset, plan.size, next);
  }
  next.TakeThePlace();
}

}  // namespace picswap
