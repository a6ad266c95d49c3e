// SPDX-License-Identifier: MIT
// A shared file opened under its writers' lock, which is taken on a lock file beside it.
#include "platform/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/file_errors.h"

namespace picswap {

namespace {

LockWaitEnd waitEnded = nullptr;

// The web edition's file system lives in one page's memory, where one copy of the program runs:
// it has no locks to take, and a lock file would only be stored with the player's files.
#ifdef __EMSCRIPTEN__
constexpr bool kLockFiles = false;
#else
constexpr bool kLockFiles = true;
#endif

// Waits for the lock, asking between tries whether the program is to end: a blocking flock would
// be restarted after SIGTERM and never return. False when the file system keeps no locks.
bool WaitForLock(int descriptor, int operation) {
  for (;;) {
    if (::flock(descriptor, operation | LOCK_NB) == 0) {
      return true;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno != EWOULDBLOCK) {
      return false;
    }
    if (waitEnded != nullptr && waitEnded()) {
      throw ProgramEnd(0);
    }
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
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

std::filesystem::path TargetOf(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target;
}

// The lock file's permissions: read and write for each class of user that may write the file,
// nothing for the others, so that only those who may append can take the lock.
mode_t LockModeFor(mode_t fileMode) {
  mode_t mode = 0;
  if ((fileMode & S_IWUSR) != 0) mode |= S_IRUSR | S_IWUSR;
  if ((fileMode & S_IWGRP) != 0) mode |= S_IRGRP | S_IWGRP;
  if ((fileMode & S_IWOTH) != 0) mode |= S_IROTH | S_IWOTH;
  return mode;
}

// The writers' lock file of a regular file, made when missing with the file's owner, group and
// the permissions above. Closed when there is none and none can be made (a directory that may not
// be written): the file itself is locked then.
FileDescriptor OpenLockFile(const std::filesystem::path& path, const struct stat& file) {
  const std::filesystem::path lockPath = LockFileOf(TargetOf(path));
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  FileStep();
  FileDescriptor lock(::open(lockPath.c_str(), kFlags | O_CREAT | O_EXCL, 0600));
  if (lock.IsOpen()) {
    // The file's owner and group where the system allows (root), else at least its group.
    if (::fchown(lock.Get(), file.st_uid, file.st_gid) != 0) {
      (void)::fchown(lock.Get(), static_cast<uid_t>(-1), file.st_gid);
    }
    (void)::fchmod(lock.Get(), LockModeFor(file.st_mode));
    return lock;
  }
  if (errno != EEXIST) {
    return lock;
  }
  lock = FileDescriptor(::open(lockPath.c_str(), kFlags));
  if (!lock.IsOpen()) {
    FailOnFile(errno, "opening " + lockPath.filename().string());
  }
  return lock;
}

}  // namespace

void SetLockWaitEnd(LockWaitEnd ended) { waitEnded = ended; }

std::filesystem::path LockFileOf(const std::filesystem::path& target) {
  std::filesystem::path lock = target;
  lock += ".lock";
  return lock;
}

LockedFile::LockedFile(const std::filesystem::path& path) : path_(path) {
  for (;;) {
    file_ = FileDescriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
    if (!file_.IsOpen()) {
      FailCreating(errno, "opening " + path.filename().string());
    }
    struct stat status {};
    if (::fstat(file_.Get(), &status) != 0) {
      Fail(errno, "opening");
    }
    if (kLockFiles && S_ISREG(status.st_mode)) {
      lock_ = OpenLockFile(path, status);
    }
    const int locked = lock_.IsOpen() ? lock_.Get() : file_.Get();
    if (!WaitForLock(locked, LOCK_EX) || NamesTheOpenFile(file_.Get(), path)) {
      return;
    }
    // Replaced while we waited: the new version is the one to append to.
    (void)lock_.Close();
    (void)file_.Close();
  }
}

void LockedFile::Fail(int systemError, const char* doing) const {
  FailOnFile(systemError, std::string(doing) + " " + path_.filename().string());
}

std::int64_t LockedFile::Size() const {
  struct stat status {};
  if (::fstat(file_.Get(), &status) != 0) {
    Fail(errno, "reading");
  }
  return status.st_size;
}

bool LockedFile::IsRegularFile() const {
  struct stat status {};
  if (::fstat(file_.Get(), &status) != 0) {
    Fail(errno, "reading");
  }
  return S_ISREG(status.st_mode);
}

std::size_t LockedFile::ReadAt(std::int64_t offset, std::span<char> room) const {
  const std::int64_t got = ReadAllAt(file_.Get(), offset, room.data(), room.size());
  if (got < 0) {
    Fail(errno, "reading");
  }
  return static_cast<std::size_t>(got);
}

void LockedFile::WriteAt(std::int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    FileStep();
    const ssize_t put = ::pwrite(file_.Get(), bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0) {
      Fail(errno, "writing");
    }
    if (put == 0) {
      Fail(ENOSPC, "writing");  // the medium took nothing more
    }
    done += static_cast<std::size_t>(put);
  }
}

void LockedFile::Reserve(std::int64_t offset, std::int64_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  FileStep();
  // Only a full medium counts: a file system or a device without reservations just writes.
  if (::fallocate(file_.Get(), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                  static_cast<off_t>(bytes)) != 0 &&
      FileErrorNumber(errno) == ErrorNumber::DiskFull) {
    Fail(errno, "writing");
  }
#else
  (void)offset;
  (void)bytes;
#endif
}

void LockedFile::Truncate(std::int64_t size) {
  FileStep();
  if (::ftruncate(file_.Get(), static_cast<off_t>(size)) != 0) {
    Fail(errno, "writing");
  }
}

void LockedFile::Sync() {
  FileStep();
  // A device that cannot be synchronised (EINVAL) has nothing to put on a medium.
  if (::fsync(file_.Get()) != 0 && errno != EINVAL) {
    Fail(errno, "writing");
  }
}

void LockedFile::Close() {
  (void)lock_.Close();
  if (const int error = file_.Close(); error != 0) {
    Fail(error, "closing");
  }
}

ReadableFile OpenCurrentVersion(const std::filesystem::path& path, std::int64_t maxBytes) {
  for (;;) {
    ReadableFile file = ReadableFile::Open(path, maxBytes, ReadableFile::Other::ReadAsEmpty);
    struct stat status {};
    if (!kLockFiles || ::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
      return file;
    }
    // Only a player who may write the file can open its lock file; one who cannot reads without
    // it. Without a lock file, the writers lock the file itself.
    const std::filesystem::path lockPath = LockFileOf(TargetOf(path));
    FileDescriptor lock(::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    const bool noLockFile = !lock.IsOpen() && errno == ENOENT;
    const int locked = lock.IsOpen() ? lock.Get() : noLockFile ? file.Descriptor() : -1;
    if (locked < 0 || !WaitForLock(locked, LOCK_SH)) {
      return file;
    }
    const bool current = NamesTheOpenFile(file.Descriptor(), path);
    file.MeasureAgain();
    (void)::flock(locked, LOCK_UN);
    if (current) {
      return file;
    }
  }
}

}  // namespace picswap
