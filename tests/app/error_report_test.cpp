// SPDX-License-Identifier: MIT
// The line on standard error beside the error screen: the number, what was being done, the reason.
#include "app/error_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>

namespace picswap {
namespace {

TEST(ErrorReport, ARunTimeErrorSaysItsNumberWhatFailedAndWhy) {
  struct Case {
    RunTimeError error;
    std::string line;
  };
  const Case table[] = {
      {RunTimeError(ErrorNumber::DiskFull, "writing SCORE.DAT", SystemReason(ENOSPC)),
       "picswap: error 61 writing SCORE.DAT: No space left on device"},
      {RunTimeError(ErrorNumber::FileNotFound, "opening TIT.grh", SystemReason(ENOENT)),
       "picswap: error 53 opening TIT.grh: No such file or directory"},
      // Without a reason of the system, the error's own name says it.
      {RunTimeError(ErrorNumber::Overflow), "picswap: error 6: overflow"},
      {RunTimeError(ErrorNumber::IllegalFunctionCall), "picswap: error 5: illegal function call"},
  };
  for (const Case& c : table) {
    EXPECT_EQ(RunTimeErrorLine(c.error), c.line);
  }
}

TEST(ErrorReport, AnythingElseIsABugOrLackOfMemoryNeverAMissingFile) {
  EXPECT_EQ(UnexpectedFailureLine(std::logic_error("vector::_M_range_check")),
            "picswap: internal error (a bug in picswap): vector::_M_range_check");
  EXPECT_EQ(UnexpectedFailureLine(std::bad_alloc()), "picswap: out of memory");
}

}  // namespace
}  // namespace picswap
