// SPDX-License-Identifier: MIT
// The failures of the program: run-time errors with their numbers, and the program's end.
#pragma once

#include <exception>
#include <string>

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
// catches it and shows the error screen. Where it is known, it also says what the program was
// doing ("writing SCORE.DAT") and the system's reason ("No space left on device"), for the line
// the trap writes on standard error.
class RunTimeError : public std::exception {
 public:
  explicit RunTimeError(ErrorNumber number, std::string doing = {}, std::string reason = {})
      : number_(number), doing_(std::move(doing)), reason_(std::move(reason)) {}
  [[nodiscard]] ErrorNumber Number() const { return number_; }
  [[nodiscard]] const std::string& Doing() const { return doing_; }
  [[nodiscard]] const std::string& Reason() const { return reason_; }
  [[nodiscard]] const char* what() const noexcept override { return "run-time error"; }

 private:
  ErrorNumber number_;
  std::string doing_;
  std::string reason_;
};

// The system's words for an error code (errno), e.g. "No space left on device".
[[nodiscard]] std::string SystemReason(int systemError);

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
