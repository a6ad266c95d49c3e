// SPDX-License-Identifier: MIT
// Helpers for the end-to-end tests: the real program on the headless host, driven by commands.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_session.h"
#include "support/protocol_commands.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {

class EndToEnd : public ::testing::Test {
 protected:
  explicit EndToEnd(TempDataDir::Contents contents = TempDataDir::Contents::ShippedPictures,
                    const char* clock = "12:00:00.00")
      : dir(contents), session(dir.Path(), clock) {}

  std::vector<std::string> Do(const std::string& command) { return DoCommand(session, command); }
  void Key(const std::string& name) { KeyAndSettle(session, name); }
  // The text of a row as read back from the screen, with its trailing blanks removed.
  std::string Row(int row) { return TextRow(session, row); }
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
