// SPDX-License-Identifier: MIT
// A data file opened for the loaders: reads that never block, failures as run-time errors.
#include "pictures/raw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/run_time_error.h"

namespace picswap {

namespace {

// Non-blocking, so that a pipe or a terminal named like a data file cannot stop the program;
// a regular file reads the same either way.
constexpr int kCommonFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

ErrorNumber OpenErrorNumber(int error) {
  switch (error) {
    case ENOENT:
      return ErrorNumber::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return ErrorNumber::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return ErrorNumber::PermissionDenied;
    default:
      return ErrorNumber::DeviceIoError;
  }
}

bool MayFallBackToReading(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

}  // namespace

RawFile RawFile::Checked(const std::filesystem::path& path, int descriptor, int openError) {
  const std::string doing = "opening " + path.filename().string();
  if (descriptor < 0) {
    throw RunTimeError(OpenErrorNumber(openError), doing, SystemReason(openError));
  }
  RawFile file(path.filename().string(), descriptor);
  // A directory opens for reading on this system; as a data file it is refused.
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    throw RunTimeError(ErrorNumber::PermissionDenied, doing, SystemReason(EISDIR));
  }
  return file;
}

RawFile RawFile::OpenForReading(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | kCommonFlags);
  return Checked(path, descriptor, errno);
}

RawFile RawFile::OpenForUpdate(const std::filesystem::path& path) {
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | kCommonFlags, 0666);
  int error = errno;
  if (descriptor < 0 && MayFallBackToReading(error)) {
    descriptor = open(path.c_str(), O_RDONLY | kCommonFlags);
    // A file that is missing and cannot be created fails for the reason it could not be created.
    if (descriptor < 0 && errno != ENOENT) {
      error = errno;
    }
  }
  // With creation asked for, a missing entry can only be a missing directory on the way.
  if (descriptor < 0 && error == ENOENT) {
    throw RunTimeError(ErrorNumber::PathNotFound, "creating " + path.filename().string(),
                       SystemReason(ENOENT));
  }
  return Checked(path, descriptor, error);
}

RawFile::~RawFile() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}

std::size_t RawFile::ReadUpTo(std::span<std::uint8_t> room) {
  std::size_t filled = 0;
  while (filled < room.size()) {
    const ssize_t got = read(descriptor_, room.data() + filled, room.size() - filled);
    if (got == 0) {
      break;
    }
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      throw RunTimeError(ErrorNumber::DeviceIoError, "reading " + name_, SystemReason(error));
    }
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

}  // namespace picswap
