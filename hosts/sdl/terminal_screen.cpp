// SPDX-License-Identifier: MIT
// The text screen the program was started from, before any window exists: the terminal.
#include "hosts/sdl/terminal_screen.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "hosts/common/text_readback.h"

namespace picswap {

namespace {

constexpr unsigned char kCtrlC = 3;

std::string WithoutTrailingBlanks(std::string row) {
  const std::size_t end = row.find_last_not_of(' ');
  row.erase(end == std::string::npos ? 0 : end + 1);
  return row;
}

// Reads one byte with the terminal in its raw-ish mode: no echo, no line editing, and Ctrl+C as
// a byte rather than a signal, so the program's own interrupt handling ends it.
int ReadRawByte() {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    return -1;
  }
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char byte = 0;
  const ssize_t got = read(STDIN_FILENO, &byte, 1);
  // The rest of a multi-byte key (an arrow's escape sequence) must not reach the shell later.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return got == 1 ? byte : -1;
}

}  // namespace

std::vector<std::string> ShownTextRows(const VideoState& video) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string text = WithoutTrailingBlanks(ReadTextRow(video, row));
    if (!text.empty()) {
      rows.push_back(std::move(text));
    }
  }
  return rows;
}

void TerminalScreen::Show(const VideoState& video) {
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
  if (isatty(STDIN_FILENO) == 0) {
    return TerminalKey::Key;
  }
  return ReadRawByte() == kCtrlC ? TerminalKey::Interrupt : TerminalKey::Key;
}

}  // namespace picswap
