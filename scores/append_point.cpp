// SPDX-License-Identifier: MIT
// Where a new score line goes in the score file, and how it gets there.
#include "scores/append_point.h"

#include <algorithm>
#include <array>

#include "platform/next_version.h"
#include "platform/run_time_error.h"
#include "platform/text_file_bytes.h"

namespace picswap {

namespace {

constexpr std::int64_t kBlockBytes = 64 * 1024;

using Block = std::array<char, kBlockBytes>;

// The offset of the first 1Ah, or the file's size when there is none. The whole file is searched:
// the listing stops at the first 1Ah wherever it lies, so a line written behind it would never be
// listed.
std::int64_t FirstEndOfText(const LockedFile& file, std::int64_t size) {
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

char ByteAt(const LockedFile& file, std::int64_t offset) {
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
bool TextEndsWithLineEnd(const LockedFile& file, std::int64_t offset) {
  if (offset == 0) {
    return true;
  }
  const char byte = ByteAt(file, offset - 1);
  return byte == kCarriageReturn ||
         (byte == kLineFeed && ByteAt(file, offset - 2) == kCarriageReturn);
}

// Reads length bytes at offset in full; the file shrinking under its lock is a device error.
std::string_view ReadExactly(const LockedFile& file, std::int64_t offset, std::size_t length,
                             Block& block) {
  if (file.ReadAt(offset, std::span<char>(block).first(length)) != length) {
    throw RunTimeError(ErrorNumber::DeviceIoError);
  }
  return std::string_view(block.data(), length);
}

// Copies the bytes from begin to end of the old file to the end of the new one, block by block.
void CopyBytes(const LockedFile& file, std::int64_t begin, std::int64_t end, NextVersion& next) {
  Block block;
  for (std::int64_t offset = begin; offset < end; offset += kBlockBytes) {
    const auto length = static_cast<std::size_t>(std::min(kBlockBytes, end - offset));
    next.Append(ReadExactly(file, offset, length, block));
  }
}

// Writes the file's next version beside it and puts it in the old one's place; false when it
// could not be made, with the old file untouched and the new one gone.
bool ReplaceWithLineAdded(const LockedFile& file, const AppendPlan& plan, std::string_view line) {
  NextVersion next(file.Path(), ".new", NextVersion::Ownership::Required);
  CopyBytes(file, 0, plan.offset, next);
  next.Append(line);
  // A lone 1Ah at the end is left behind: the line takes its place.
  if (plan.keepTail) {
    CopyBytes(file, plan.offset, plan.size, next);
  }
  next.TakeThePlace();
  return next.Placed();
}

// Moves the bytes from offset to the end of the file by distance bytes towards its end, the last
// block first, so that no byte is overwritten before it was copied. The first of them, the 1Ah
// that ends the text, stays in place too until the line is written over it: until then the
// listed text does not change.
void MoveTailBack(LockedFile& file, std::int64_t offset, std::int64_t end, std::int64_t distance) {
  Block block;
  for (std::int64_t blockEnd = end; blockEnd > offset; blockEnd -= kBlockBytes) {
    const std::int64_t blockStart = std::max(offset, blockEnd - kBlockBytes);
    const auto length = static_cast<std::size_t>(blockEnd - blockStart);
    file.WriteAt(blockStart + distance, ReadExactly(file, blockStart, length, block));
  }
}

// The line written into the file itself: room for it reserved first, then one write at the text's
// end (over a lone 1Ah), synchronised. A hidden tail is moved behind the line's place first.
void AppendInPlace(LockedFile& file, const AppendPlan& plan, std::string_view line) {
  const auto length = static_cast<std::int64_t>(line.size());
  if (plan.keepTail) {
    file.Reserve(plan.size, length);
    MoveTailBack(file, plan.offset, plan.size, length);
    file.Sync();
  } else {
    file.Reserve(plan.offset, length);
  }
  file.WriteAt(plan.offset, line);
  file.Sync();
}

}  // namespace

AppendPlan PlanAppend(const LockedFile& file) {
  const std::int64_t size = file.Size();
  AppendPlan plan;
  plan.size = size;
  plan.offset = FirstEndOfText(file, size);
  plan.endLineFirst = !TextEndsWithLineEnd(file, plan.offset);
  // A single 1Ah at the very end only marks the end of the text: the line is written over it.
  plan.keepTail = size - plan.offset > 1;
  return plan;
}

void AddLine(LockedFile& file, const AppendPlan& plan, std::string_view line) {
  if (file.IsRegularFile() && ReplaceWithLineAdded(file, plan, line)) {
    return;
  }
  // A device or a pipe has no next version, and a file that cannot have one takes the line
  // itself.
  AppendInPlace(file, plan, line);
}

}  // namespace picswap
