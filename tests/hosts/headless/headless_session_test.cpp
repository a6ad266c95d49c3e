// SPDX-License-Identifier: MIT
// The whole program driven in-process through the headless protocol.
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_data_dir.h"

namespace picswap {
namespace {

using Lines = std::vector<std::string>;

// Pads a row to the 40 characters that a text answer carries, so "ERROR FOUND" (11 characters)
// gets 29 spaces; callers pass at most 40 characters.
std::string Row(const std::string& text) { return text + std::string(40 - text.size(), ' '); }

TEST(HeadlessSession, WithoutPicturesTheErrorScreenWaitsForAKeyAndTheProgramEnds) {
  const testing::TempDataDir data;
  HeadlessSession session(data.Path());
  EXPECT_EQ(session.Command("settle"), Lines{"ok"});
  const Lines screen = {"ERROR FOUND",           "ALL FILES IN SAME DIRECTORY?",
                        "VGA CARD AND MONITOR?", "",
                        "PRESS A KEY",           ""};
  // The protocol numbers text rows from 1, so vector index 0 is asked for as "text 1".
  for (std::size_t row = 0; row < screen.size(); ++row) {
    EXPECT_EQ(session.Command("text " + std::to_string(row + 1)), (Lines{Row(screen[row]), "ok"}));
  }
  // Column 28 of row 2 is the closing '?' of "ALL FILES IN SAME DIRECTORY?", so the first number
  // is its character code 63.
  EXPECT_EQ(session.Command("cell 2 28"), (Lines{"63 7", "ok"}));
  // The program is still waiting for its key, so it has no exit status yet.
  EXPECT_FALSE(session.ExitStatus().has_value());

  EXPECT_EQ(session.Command("key Enter"), Lines{"ok"});
  // Settle runs the program on after the queued key until it ends, and the answer becomes the exit
  // status instead of "ok".
  EXPECT_EQ(session.Command("settle"), Lines{"exit 0"});
  EXPECT_EQ(session.ExitStatus(), 0);
  // Once the program has ended, further commands get no answer lines at all.
  EXPECT_EQ(session.Command("settle"), Lines{});
}

TEST(HeadlessSession, QuitEndsTheProgramLikeAClosedWindow) {
  const testing::TempDataDir data;
  // The clock starts one hundredth before midnight, so "run 50" carries it past the day's end
  // before quit arrives.
  HeadlessSession session(data.Path(), "23:59:59.00");
  EXPECT_EQ(session.Command("run 50"), Lines{"ok"});
  // Quit answers with the exit status itself, as the last settle does in the test above.
  EXPECT_EQ(session.Command("quit"), Lines{"exit 0"});
  EXPECT_EQ(session.ExitStatus(), 0);
}

TEST(HeadlessSession, ATestThatStopsEarlyStillEndsTheProgram) {
  const testing::TempDataDir data;
  HeadlessSession session(data.Path());
  EXPECT_EQ(session.Command("run 5"), Lines{"ok"});
  // The destructor closes the input and joins the program's thread.
}

TEST(HeadlessSession, RefusesABadClock) {
  const testing::TempDataDir data;
  // Hour 25 is out of range, so construction throws before any program starts.
  EXPECT_THROW(HeadlessSession(data.Path(), "25:00:00.00"), std::invalid_argument);
}

}  // namespace
}  // namespace picswap
