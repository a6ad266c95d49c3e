// SPDX-License-Identifier: MIT
// The run-time error numbers of the score file's failures, from the system's error codes.
#include "scores/file_errors.h"

#include <cerrno>

namespace picswap {

ErrorNumber FileErrorNumber(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return ErrorNumber::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return ErrorNumber::PathNotFound;
    default:
      return ErrorNumber::DeviceIoError;
  }
}

}  // namespace picswap
