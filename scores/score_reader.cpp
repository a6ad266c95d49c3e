// SPDX-License-Identifier: MIT
// Reads the score file back line by line, as the listing shows it.
#include "scores/score_reader.h"

#include <cerrno>
#include <limits>

#include "platform/file_errors.h"
#include "platform/locked_file.h"
#include "platform/run_time_error.h"
#include "platform/text_file_bytes.h"

namespace picswap {

void ScoreFileReader::Fail(ErrorNumber number, const char* doing, int systemError) const {
  throw RunTimeError(number, std::string(doing) + " " + name_, SystemReason(systemError));
}

ScoreFileReader::ScoreFileReader(const DataFiles& files, std::string_view name) {
  const std::filesystem::path path = files.Resolve(name);
  name_ = path.filename().string();
  // The listing reads line by line in bounded memory: a score file of any length lists to its
  // end. A pipe or a device has no length and reads as empty, instead of holding the program.
  ReadableFile file = OpenCurrentVersion(path, std::numeric_limits<std::int64_t>::max());
  length_ = file.Size();
  file_ = file.TakeAsStream();
  if (file_ == nullptr) {
    const int error = errno;
    Fail(FileErrorNumber(error), "opening", error);
  }
}

ScoreFileReader::~ScoreFileReader() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

void ScoreFileReader::Close() {
  std::FILE* file = file_;
  file_ = nullptr;
  if (file != nullptr && std::fclose(file) != 0) {
    const int error = errno;
    Fail(FileErrorNumber(error), "closing", error);
  }
}

int ScoreFileReader::Peek() {
  if (position_ > length_) {
    return -1;
  }
  const int byte = std::getc(file_);
  if (byte == EOF) {
    if (std::ferror(file_) != 0) {
      const int error = errno;
      Fail(FileErrorNumber(error), "reading", error);
    }
    return -1;
  }
  std::ungetc(byte, file_);
  return byte;
}

int ScoreFileReader::Take() {
  const int byte = Peek();
  if (byte >= 0) {
    std::getc(file_);
    ++position_;
  }
  return byte;
}

bool ScoreFileReader::EndOfText() {
  const int next = Peek();
  return next < 0 || next == kEndOfText;
}

ListedLine ScoreFileReader::ReadLine() {
  if (EndOfText()) {
    throw RunTimeError(ErrorNumber::InputPastEnd);
  }
  ListedLine line;
  line.text.reserve(kListedLineWidth);
  MoveCountScanner scanner;
  while (!EndOfText()) {
    const int byte = Take();
    if (byte == kCarriageReturn) {
      if (Peek() == kLineFeed) {
        Take();
      }
      break;
    }
    if (byte == 0) {
      continue;
    }
    if (line.text.size() < kListedLineWidth) {
      line.text.push_back(static_cast<char>(byte));
    }
    scanner.Feed(static_cast<std::uint8_t>(byte));
  }
  line.text.resize(kListedLineWidth, ' ');
  line.moveCount = scanner.Finish();
  return line;
}

void ScoreFileReader::Seek(std::int64_t position) {
  if (position < 1 || fseeko(file_, static_cast<off_t>(position - 1), SEEK_SET) != 0) {
    throw RunTimeError(ErrorNumber::BadFilePosition);
  }
  position_ = position;
}

}  // namespace picswap
