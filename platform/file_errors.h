// SPDX-License-Identifier: MIT
// The run-time error numbers of file failures, from the system's error codes, in one table.
#pragma once

#include <string>

#include "platform/run_time_error.h"

namespace picswap {

// A missing file is error 53, a full medium 61, a write-protected file, medium or directory (or a
// directory where a file belongs) 70, a missing directory on the way 76, and every other failure
// of the device 57.
[[nodiscard]] ErrorNumber FileErrorNumber(int systemError);

// Fails with the run-time error of the system's error code, saying what was being done ("writing
// SCORE.DAT") and the system's reason, for the line on standard error.
[[noreturn]] void FailOnFile(int systemError, const std::string& doing);

// As FailOnFile, for a failure to create a file: a missing entry there can only be a missing
// directory on the way (76).
[[noreturn]] void FailCreating(int systemError, const std::string& doing);

// For tests: called before every system call of the file service that changes a file or a
// directory, so that a test can end the process at any step. Unset in the program.
using FileStepHook = void (*)();
void SetFileStepHook(FileStepHook hook);
// Calls the hook, if one is set.
void FileStep();

}  // namespace picswap
