// SPDX-License-Identifier: MIT
// Reads the score file back line by line, as the listing shows it.
#include "scores/score_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_errors.h"
#include "platform/run_time_error.h"
#include "platform/text_file_bytes.h"
#include "scores/score_file_handle.h"

namespace picswap {

namespace {

// Opens the file for reading under its shared lock, which waits for an append in progress to
// finish; nothing changes the bytes of a file once it is open (an append puts a new version in
// its place), so the lock is let go again once the file's length is known.
int OpenCurrentVersion(const std::filesystem::path& path) {
  for (;;) {
    // Non-blocking, so that a pipe named like the score file cannot stop the program at opening.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
      const int error = errno;
      throw RunTimeError(error == ENOENT ? ErrorNumber::FileNotFound : FileErrorNumber(error),
                         "opening " + path.filename().string(), SystemReason(error));
    }
    if (LockSharedIfCurrent(descriptor, path)) {
      return descriptor;
    }
    ::close(descriptor);
  }
}

}  // namespace

void ScoreFileReader::Fail(ErrorNumber number, const char* doing, int systemError) const {
  throw RunTimeError(number, std::string(doing) + " " + name_, SystemReason(systemError));
}

ScoreFileReader::ScoreFileReader(const DataFiles& files, std::string_view name) {
  const std::filesystem::path path = files.Resolve(name);
  name_ = path.filename().string();
  const int descriptor = OpenCurrentVersion(path);
  struct stat status {};
  const int statusError = ::fstat(descriptor, &status) == 0 ? 0 : errno;
  Unlock(descriptor);
  if (statusError != 0 || (file_ = ::fdopen(descriptor, "rb")) == nullptr) {
    const int error = statusError != 0 ? statusError : errno;
    ::close(descriptor);
    Fail(FileErrorNumber(error), "opening", error);
  }
  if (S_ISDIR(status.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    Fail(ErrorNumber::PermissionDenied, "opening", EISDIR);
  }
  // A device or a pipe has no length: it reads as empty.
  length_ = S_ISREG(status.st_mode) ? status.st_size : 0;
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
