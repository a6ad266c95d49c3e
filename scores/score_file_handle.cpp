// SPDX-License-Identifier: MIT
// The score file's system calls: the file under its lock, and its next version written beside it
// and renamed into its place.
#include "scores/score_file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/file_errors.h"
#include "scores/score_file.h"

namespace picswap {

namespace {

FileStepHook stepHook = nullptr;

void NextStep() {
  if (stepHook != nullptr) {
    stepHook();
  }
}

// Fails with the run-time error of the system's error code, saying what was being done to the
// score file, for the line on standard error.
[[noreturn]] void FailWith(int systemError, const char* doing) {
  throw RunTimeError(FileErrorNumber(systemError),
                     std::string(doing) + " " + std::string(kScoreFileName),
                     SystemReason(systemError));
}

// Waits for the lock; false when the file system keeps none.
bool Lock(int descriptor, int operation) {
  while (::flock(descriptor, operation) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// False when path names another file than the one open on descriptor, or none any more. When
// either cannot be looked at, the open file is taken: the reads and writes will meet the failure.
bool NamesTheOpenFile(int descriptor, const std::filesystem::path& path) {
  struct stat open {};
  struct stat named {};
  if (::fstat(descriptor, &open) != 0) {
    return true;
  }
  if (::stat(path.c_str(), &named) != 0) {
    return errno != ENOENT;
  }
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool LockIfCurrent(int descriptor, const std::filesystem::path& path, int operation) {
  if (!Lock(descriptor, operation)) {
    return true;
  }
  if (NamesTheOpenFile(descriptor, path)) {
    return true;
  }
  Unlock(descriptor);
  return false;
}

struct stat StatusOf(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    FailWith(errno, "reading");
  }
  return status;
}

// Writes all the bytes at offset, or at the descriptor's position when offset is negative.
void WriteAll(int descriptor, std::int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    NextStep();
    const char* from = bytes.data() + done;
    const std::size_t count = bytes.size() - done;
    const ssize_t put =
        offset < 0 ? ::write(descriptor, from, count)
                   : ::pwrite(descriptor, from, count,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0) {
      FailWith(errno, "writing");
    }
    if (put == 0) {
      FailWith(ENOSPC, "writing");  // the medium took nothing more
    }
    done += static_cast<std::size_t>(put);
  }
}

void SyncDescriptor(int descriptor) {
  NextStep();
  // A device that cannot be synchronised (EINVAL) has nothing to put on a medium.
  if (::fsync(descriptor) != 0 && errno != EINVAL) {
    FailWith(errno, "writing");
  }
}

// The file itself, not a symbolic link to it: its new version goes beside it.
std::filesystem::path TargetOf(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path target = std::filesystem::canonical(path, error);
  if (error) {
    FailWith(error.value(), "opening");
  }
  return target;
}

}  // namespace

bool LockSharedIfCurrent(int descriptor, const std::filesystem::path& path) {
  return LockIfCurrent(descriptor, path, LOCK_SH);
}

void Unlock(int descriptor) { (void)::flock(descriptor, LOCK_UN); }

void SetFileStepHook(FileStepHook hook) { stepHook = hook; }

ScoreFileHandle::ScoreFileHandle(const std::filesystem::path& path) : path_(path) {
  for (;;) {
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0) {
      FailWith(errno, "opening");
    }
    if (LockIfCurrent(descriptor_, path, LOCK_EX)) {
      return;
    }
    ::close(descriptor_);  // replaced while we waited: the new version is the one to append to
  }
}

ScoreFileHandle::~ScoreFileHandle() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

std::int64_t ScoreFileHandle::Size() const { return StatusOf(descriptor_).st_size; }

bool ScoreFileHandle::IsRegularFile() const { return S_ISREG(StatusOf(descriptor_).st_mode); }

std::size_t ScoreFileHandle::ReadAt(std::int64_t offset, std::span<char> room) const {
  std::size_t done = 0;
  while (done < room.size()) {
    const ssize_t got = ::pread(descriptor_, room.data() + done, room.size() - done,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      FailWith(errno, "reading");
    }
    if (got == 0) {
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void ScoreFileHandle::WriteAt(std::int64_t offset, std::string_view bytes) {
  WriteAll(descriptor_, offset, bytes);
}

void ScoreFileHandle::Sync() { SyncDescriptor(descriptor_); }

void ScoreFileHandle::Close() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) {
    FailWith(errno, "closing");
  }
}

ReplacementFile::ReplacementFile(const ScoreFileHandle& old)
    : target_(TargetOf(old.path_)), temporary_(target_) {
  temporary_ += ".new";
  const mode_t permissions = StatusOf(old.descriptor_).st_mode & 07777;
  NextStep();
  if (::unlink(temporary_.c_str()) != 0 && errno != ENOENT) {
    FailWith(errno, "writing");
  }
  NextStep();
  descriptor_ =
      ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor_ < 0) {
    FailWith(errno, "writing");
  }
  NextStep();
  // The old file's permissions, without the creation mask. A file system that keeps none (FAT)
  // refuses; the score still goes in.
  (void)::fchmod(descriptor_, permissions);
}

ReplacementFile::~ReplacementFile() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
  if (!placed_) {
    (void)::unlink(temporary_.c_str());
  }
}

void ReplacementFile::Append(std::string_view bytes) { WriteAll(descriptor_, -1, bytes); }

void ReplacementFile::TakeThePlace() {
  SyncDescriptor(descriptor_);
  NextStep();
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) {
    FailWith(errno, "writing");
  }
  NextStep();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    FailWith(errno, "writing");
  }
  placed_ = true;
  // The rename itself goes on the medium with the directory.
  const int directory = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) {
    return;  // a system that cannot open a directory cannot sync one either
  }
  NextStep();
  const bool synced = ::fsync(directory) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(directory);
  if (!synced) {
    FailWith(error, "writing");
  }
}

}  // namespace picswap
