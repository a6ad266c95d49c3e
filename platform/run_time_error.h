// SPDX-License-Identifier: MIT
// The failures of the program: run-time errors with their numbers, and the program's end.
#pragma once

#include <exception>

namespace picswap {

// The run-time error numbers the program can meet.
enum class ErrorNumber : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  FileNotFound = 53,
  InputPastEnd = 54,  // a picture file shorter than its header says
  BadFileNumber = 52,
  DeviceIoError = 57,
  DiskFull = 61,
  BadFilePosition = 63,
  PermissionDenied = 70,
  PathNotFound = 76,
};

// A run-time failure. It abandons the step in progress; the one trap in the program's entry
// catches it and shows the error screen.
class RunTimeError : public std::exception {
 public:
  explicit RunTimeError(ErrorNumber number) : number_(number) {}
  [[nodiscard]] ErrorNumber Number() const { return number_; }
  [[nodiscard]] const char* what() const noexcept override { return "run-time error"; }

 private:
  ErrorNumber number_;
};

// Thrown to end the program at once with an exit status: the interrupt key, a closed window, the
// end screen's last key. It is not a failure and never reaches the error screen.
class ProgramEnd {
 public:
  explicit ProgramEnd(int status) : status_(status) {}
  [[nodiscard]] int Status() const { return status_; }

 private:
  int status_;
};

// Shorthand for the most common failure, an invalid argument to a service.
[[noreturn]] inline void IllegalFunctionCall() {
  throw RunTimeError(ErrorNumber::IllegalFunctionCall);
}

}  // namespace picswap
