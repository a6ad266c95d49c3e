// SPDX-License-Identifier: MIT
// The line on standard error that says what failed, beside the error screen.
#include "app/error_report.h"

#include <array>
#include <new>

namespace picswap {

namespace {

// The names of the run-time errors, for a failure that has no system's reason of its own.
struct NamedError {
  ErrorNumber number;
  const char* name;
};
constexpr std::array<NamedError, 10> kErrorNames = {{
    {ErrorNumber::IllegalFunctionCall, "illegal function call"},
    {ErrorNumber::Overflow, "overflow"},
    {ErrorNumber::BadFileNumber, "bad file number"},
    {ErrorNumber::FileNotFound, "file not found"},
    {ErrorNumber::InputPastEnd, "input past end of file"},
    {ErrorNumber::DeviceIoError, "device I/O error"},
    {ErrorNumber::DiskFull, "disk full"},
    {ErrorNumber::BadFilePosition, "bad file position"},
    {ErrorNumber::PermissionDenied, "permission denied"},
    {ErrorNumber::PathNotFound, "path not found"},
}};

std::string ErrorName(ErrorNumber number) {
  for (const NamedError& named : kErrorNames) {
    if (named.number == number) {
      return named.name;
    }
  }
  return "run-time error";
}

}  // namespace

std::string RunTimeErrorLine(const RunTimeError& error) {
  std::string line = "picswap: error " + std::to_string(static_cast<int>(error.Number()));
  if (!error.Doing().empty()) {
    line += " " + error.Doing();
  }
  line += ": " + (error.Reason().empty() ? ErrorName(error.Number()) : error.Reason());
  return line;
}

std::string UnexpectedFailureLine(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
    return "picswap: out of memory";
  }
  return std::string("picswap: internal error (a bug in picswap): ") + failure.what();
}

}  // namespace picswap
