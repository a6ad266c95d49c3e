// SPDX-License-Identifier: MIT
// Reads the score file back line by line, as the listing shows it: each line cut or filled to 39
// characters, with its move count and the 1-based position of its first byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_files.h"
#include "platform/run_time_error.h"
#include "scores/listed_move_count.h"

namespace picswap {

inline constexpr std::size_t kListedLineWidth = 39;

// A line of the score file as the listing reads it.
struct ListedLine {
  std::string text;                         // exactly kListedLineWidth characters
  std::optional<ListedMoveCount> moveCount;  // none when the line holds no number
};

// The reading rules: a line ends at a CR, and a LF right after that CR is consumed; a LF after
// anything else is a character of the line; NUL bytes are dropped; the end of the file and the
// first 1Ah byte end the text. Only the shown characters and the move count are kept, so a line
// of any length costs the same memory.
class ScoreFileReader {
 public:
  // Opens the file for reading: a missing file is error 53. The text ends at the latest at the
  // length the file had when it was opened, so that a device that never ends (a score file
  // pointing at /dev/zero) or a pipe cannot hold the program for ever.
  ScoreFileReader(const DataFiles& files, std::string_view name);
  ~ScoreFileReader();
  ScoreFileReader(const ScoreFileReader&) = delete;
  ScoreFileReader& operator=(const ScoreFileReader&) = delete;

  // True when the next byte is 1Ah or there is none.
  [[nodiscard]] bool EndOfText();
  // The 1-based position of the next byte: the first byte of the file is position 1.
  [[nodiscard]] std::int64_t Position() const { return position_; }
  // Reads the next line. Reading when the end of the text was reached is a run-time failure.
  [[nodiscard]] ListedLine ReadLine();
  // Makes the next line read start at the byte at this 1-based position.
  void Seek(std::int64_t position);
  // Closes the file; a failure to close is a run-time failure.
  void Close();

 private:
  // The next byte without taking it, or -1 at the end of the file.
  int Peek();
  int Take();

  // Fails with the run-time error of the system's error code, saying what was being done.
  [[noreturn]] void Fail(ErrorNumber number, const char* doing, int systemError) const;

  std::string name_;  // the file's name, for the failure's message
  std::FILE* file_ = nullptr;
  std::int64_t position_ = 1;
  std::int64_t length_ = 0;  // the file's length when it was opened
};

}  // namespace picswap
