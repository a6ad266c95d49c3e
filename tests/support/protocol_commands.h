// SPDX-License-Identifier: MIT
// Commands to the program on the headless host, with the checks every test makes of their answers.
#pragma once

#include <string>
#include <vector>

#include "support/headless_session.h"

namespace picswap::testing {

// Sends a command that must succeed; returns its data lines, without the closing "ok".
std::vector<std::string> DoCommand(HeadlessSession& session, const std::string& command);
// A key, then the program settles.
void KeyAndSettle(HeadlessSession& session, const std::string& name);
// The text of a row as the display shows it, trailing blanks included.
std::string FullTextRow(HeadlessSession& session, int row);
// The same without its trailing blanks.
std::string TextRow(HeadlessSession& session, int row);

}  // namespace picswap::testing
