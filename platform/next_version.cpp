// SPDX-License-Identifier: MIT
// The next version of a file, written beside it and renamed into its place in one step.
#include "platform/next_version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/file_errors.h"

namespace picswap {

namespace {

// The file itself, not a symbolic link to it: its new version goes beside it. A file that does
// not exist yet is its own target.
std::filesystem::path TargetOf(const std::filesystem::path& path, int& error) {
  std::error_code failure;
  std::filesystem::path target = std::filesystem::canonical(path, failure);
  if (!failure) {
    return target;
  }
  if (failure.value() == ENOENT && !std::filesystem::is_symlink(path, failure)) {
    return path;
  }
  error = failure.value() != 0 ? failure.value() : ENOENT;
  return path;
}

// Gives the new file the old one's owner and group, and then its permissions (a change of owner
// clears the set-id bits). 0 or the system's error code.
int TakeOver(int descriptor, const struct stat& old, NextVersion::Ownership ownership) {
  struct stat created {};
  if (::fstat(descriptor, &created) != 0) {
    return errno;
  }
  if ((created.st_uid != old.st_uid || created.st_gid != old.st_gid) &&
      ::fchown(descriptor, old.st_uid, old.st_gid) != 0 &&
      ownership == NextVersion::Ownership::Required) {
    return errno;
  }
  // A file system that keeps no permissions (FAT) refuses; the new version still goes in.
  (void)::fchmod(descriptor, old.st_mode & 07777);
  return 0;
}

}  // namespace

NextVersion::NextVersion(const std::filesystem::path& path, const std::string& suffix,
                         Ownership ownership)
    : target_(TargetOf(path, failure_)) {
  temporary_ = target_;
  temporary_ += suffix;
  if (failure_ != 0) {
    return;
  }
  struct stat old {};
  const bool oldExists = ::stat(target_.c_str(), &old) == 0;
  FileStep();
  if (::unlink(temporary_.c_str()) != 0 && errno != ENOENT) {
    Fail(errno);
    return;
  }
  FileStep();
  // A new version of a file is the owner's alone until it has the old one's owner and
  // permissions; a first version gets a new file's usual ones.
  descriptor_ =
      FileDescriptor(::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            oldExists ? 0600 : 0666));
  if (!descriptor_.IsOpen()) {
    Fail(errno);
    return;
  }
  created_ = true;
  if (!oldExists) {
    return;
  }
  FileStep();
  if (const int error = TakeOver(descriptor_.Get(), old, ownership); error != 0) {
    Fail(error);
  }
}

NextVersion::~NextVersion() {
  (void)descriptor_.Close();
  if (created_ && !placed_) {
    (void)::unlink(temporary_.c_str());
  }
}

void NextVersion::Fail(int error) {
  if (failure_ == 0) {
    failure_ = error;
  }
}

void NextVersion::Append(std::string_view bytes) {
  if (failure_ != 0) {
    return;
  }
  FileStep();
  if (const int error = WriteAllTo(descriptor_.Get(), bytes); error != 0) {
    Fail(error);
  }
}

void NextVersion::TakeThePlace() {
  if (failure_ != 0) {
    return;
  }
  FileStep();
  // A device that cannot be synchronised (EINVAL) has nothing to put on a medium.
  if (::fsync(descriptor_.Get()) != 0 && errno != EINVAL) {
    Fail(errno);
    return;
  }
  FileStep();
  if (const int error = descriptor_.Close(); error != 0) {
    Fail(error);
    return;
  }
  FileStep();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail(errno);
    return;
  }
  placed_ = true;
  SyncDirectory(target_.parent_path());
}

void NextVersion::TakeThePlaceOrFail() {
  TakeThePlace();
  if (failure_ != 0) {
    FailOnFile(failure_, "writing " + target_.filename().string());
  }
}

}  // namespace picswap
