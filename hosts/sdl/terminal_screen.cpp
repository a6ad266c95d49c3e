// SPDX-License-Identifier: MIT
// The text screen the program was started from, before any window exists: the terminal.
#include "hosts/sdl/terminal_screen.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "hosts/common/text_readback.h"
#include "hosts/sdl/raw_terminal.h"

namespace picswap {

namespace {

constexpr unsigned char kCtrlC = 3;

// Only trailing spaces go, so "ab  " becomes "ab" and an all-blank row becomes "", which
// ShownTextRows then drops.
std::string WithoutTrailingBlanks(std::string row) {
  const std::size_t end = row.find_last_not_of(' ');
  row.erase(end == std::string::npos ? 0 : end + 1);
  return row;
}

}  // namespace

std::vector<std::string> ShownTextRows(const VideoState& video) {
  std::vector<std::string> rows;
  // Rows run from 1 to kTextRows, as ReadTextRow numbers them.
  for (int row = 1; row <= kTextRows; ++row) {
    std::string text = WithoutTrailingBlanks(ReadTextRow(video, row));
    if (!text.empty()) {
      rows.push_back(std::move(text));
    }
  }
  return rows;
}

void TerminalScreen::Show(const VideoState& video) {
  // shownAny_ lets the first call print even when the generation still equals the initial 0.
  if (shownAny_ && shownGeneration_ == video.generation) {
    return;
  }
  shownAny_ = true;
  shownGeneration_ = video.generation;
  for (const std::string& row : ShownTextRows(video)) {
    std::cout << row << '\n';
  }
  std::cout.flush();
}

TerminalKey TerminalScreen::ReadKey() {
  // With no terminal on stdin, the wait yields a key at once instead of blocking.
  if (isatty(STDIN_FILENO) == 0) {
    return TerminalKey::Key;
  }
  const RawByte got = ReadRawByte();
  if (got.result == RawRead::End) {
    return TerminalKey::End;
  }
  // Any other byte, or a read with neither byte nor end, counts as a key.
  return got.result == RawRead::Byte && got.byte == kCtrlC ? TerminalKey::Interrupt
                                                           : TerminalKey::Key;
}

}  // namespace picswap
