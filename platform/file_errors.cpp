// SPDX-License-Identifier: MIT
// The run-time error numbers of file failures, from the system's error codes, in one table.
#include "platform/file_errors.h"

#include <cerrno>

namespace picswap {

namespace {

FileStepHook stepHook = nullptr;

}  // namespace

ErrorNumber FileErrorNumber(int systemError) {
  switch (systemError) {
    case ENOENT:
      return ErrorNumber::FileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return ErrorNumber::PermissionDenied;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return ErrorNumber::PathNotFound;
    default:
      return ErrorNumber::DeviceIoError;
  }
}

void FailOnFile(int systemError, const std::string& doing) {
  throw RunTimeError(FileErrorNumber(systemError), doing, SystemReason(systemError));
}

void FailCreating(int systemError, const std::string& doing) {
  if (systemError == ENOENT) {
    throw RunTimeError(ErrorNumber::PathNotFound, doing, SystemReason(systemError));
  }
  FailOnFile(systemError, doing);
}

void SetFileStepHook(FileStepHook hook) { stepHook = hook; }

void FileStep() {
  if (stepHook != nullptr) {
    stepHook();
  }
}

}  // namespace picswap
