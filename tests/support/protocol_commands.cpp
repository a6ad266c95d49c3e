// SPDX-License-Identifier: MIT
// Commands to the program on the headless host, with the checks every test makes of their answers.
#include "support/protocol_commands.h"

#include <gtest/gtest.h>

namespace picswap::testing {

std::vector<std::string> DoCommand(HeadlessSession& session, const std::string& command) {
  std::vector<std::string> lines = session.Command(command);
  EXPECT_FALSE(lines.empty()) << command;
  if (!lines.empty()) {
    EXPECT_EQ(lines.back(), "ok") << command;
    lines.pop_back();
  }
  return lines;
}

void KeyAndSettle(HeadlessSession& session, const std::string& name) {
  DoCommand(session, "key " + name);
  DoCommand(session, "settle");
}

std::string FullTextRow(HeadlessSession& session, int row) {
  const std::vector<std::string> lines = DoCommand(session, "text " + std::to_string(row));
  return lines.empty() ? "<none>" : lines.front();
}

std::string TextRow(HeadlessSession& session, int row) {
  std::string text = FullTextRow(session, row);
  return text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace picswap::testing
