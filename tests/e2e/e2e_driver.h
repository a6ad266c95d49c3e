// SPDX-License-Identifier: MIT
// Helpers for the end-to-end tests: the real program on the headless host, driven by commands.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_session.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {

class EndToEnd : public ::testing::Test {
 protected:
  explicit EndToEnd(TempDataDir::Contents contents = TempDataDir::Contents::ShippedPictures,
                    const char* clock = "12:00:00.00")
      : dir(contents), session(dir.Path(), clock) {}

  // Sends a command that must succeed; returns its data lines (without the closing "ok").
  std::vector<std::string> Do(const std::string& command) {
    std::vector<std::string> lines = session.Command(command);
    EXPECT_FALSE(lines.empty()) << command;
    if (!lines.empty()) {
      EXPECT_EQ(lines.back(), "ok") << command;
      lines.pop_back();
    }
    return lines;
  }
  // A key, then the program settles.
  void Key(const std::string& name) {
    Do("key " + name);
    Do("settle");
  }
  // The text of a row as read back from the screen, with its trailing blanks removed.
  std::string Row(int row) {
    const std::vector<std::string> lines = Do("text " + std::to_string(row));
    if (lines.empty()) {
      return "<none>";
    }
    std::string text = lines.front();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // "CODE COLOUR" of a cell.
  std::string Cell(int row, int column) {
    const std::vector<std::string> lines =
        Do("cell " + std::to_string(row) + " " + std::to_string(column));
    return lines.empty() ? "<none>" : lines.front();
  }
  // A left click at a pixel of the board.
  void ClickPixel(int x, int y, const std::string& button = "left") {
    Do("move " + std::to_string(2 * x) + " " + std::to_string(y));
    Do("run 20");
    Do("press " + button);
    Do("run 20");
    Do("release " + button);
    Do("run 20");
  }
  // A command after which the program ends: it runs on until it does, and says "exit STATUS".
  void ExpectExit(const std::string& command, int status) {
    Do(command);
    const std::vector<std::string> lines = session.Command("settle");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit " + std::to_string(status));
  }

  TempDataDir dir;
  HeadlessSession session;
};

}  // namespace picswap::testing
