// SPDX-License-Identifier: MIT
// The score file opened for appending: reads and writes at byte offsets.
#include "scores/score_file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "scores/file_errors.h"

namespace picswap {

namespace {

[[noreturn]] void FailWith(int systemError) { throw RunTimeError(FileErrorNumber(systemError)); }

}  // namespace

ScoreFileHandle::ScoreFileHandle(const std::filesystem::path& path) {
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) {
    FailWith(errno);
  }
}

ScoreFileHandle::~ScoreFileHandle() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

std::int64_t ScoreFileHandle::Size() const {
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) {
    FailWith(errno);
  }
  return status.st_size;
}

std::size_t ScoreFileHandle::ReadAt(std::int64_t offset, std::span<char> room) const {
  std::size_t done = 0;
  while (done < room.size()) {
    const ssize_t got = ::pread(descriptor_, room.data() + done, room.size() - done,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      FailWith(errno);
    }
    if (got == 0) {
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void ScoreFileHandle::WriteAt(std::int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0) {
      FailWith(errno);
    }
    if (put == 0) {
      FailWith(ENOSPC);  // the medium took nothing more
    }
    done += static_cast<std::size_t>(put);
  }
}

void ScoreFileHandle::CutBackTo(std::int64_t size) noexcept {
  (void)::ftruncate(descriptor_, static_cast<off_t>(size));
}

void ScoreFileHandle::Sync() {
  // A device that cannot be synchronised (EINVAL) has nothing to put on a medium.
  if (::fsync(descriptor_) != 0 && errno != EINVAL) {
    FailWith(errno);
  }
}

void ScoreFileHandle::Close() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) {
    FailWith(errno);
  }
}

}  // namespace picswap
