// SPDX-License-Identifier: MIT
// The run-time error numbers of a file's failures (the score file's, the page's stored one), from
// the system's error codes.
#include "platform/file_errors.h"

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
