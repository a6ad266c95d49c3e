// SPDX-License-Identifier: MIT
// A name entered with Enter just before the window closes (the input ends, quit) is stored: the
// keys typed before the close are still taken, and the program ends after the score line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/headless_session.h"
#include "support/protocol_commands.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

// A puzzle picture of one colour: every square's sample matches, so the first drop solves it.
std::string FlatPuzzlePicture() {
  return std::string("\xFD\x00\xA0\x00\x00\x00\xFA", 7) + std::string(64000, '\x09');
}

const std::string kCyLine = "RIREZ         Cy             1 \r\n";

// From the title to the name entry of a solved flat puzzle.
void SolveToTheNameEntry(HeadlessSession& session) {
  for (const char* line : {"settle", "key Space", "settle", "key Enter", "settle"}) {
    DoCommand(session, line);
  }
  for (int click = 0; click < 2; ++click) {
    for (const char* line :
         {"move 60 30", "run 20", "press left", "settle", "release left", "settle"}) {
      DoCommand(session, line);
    }
  }
  KeyAndSettle(session, "x");
  ASSERT_EQ(TextRow(session, 10).substr(3, 7), "Name: ?");
}

TEST(NameAtClose, ANameWhoseEnterCameBeforeTheCloseIsStored) {
  struct Case {
    const char* what;
    const char* keys;      // typed at the name entry, then the close at once
    bool quitCommand;      // quit; else the input ends
    std::string expected;  // SCORE.DAT afterwards
  };
  const Case cases[] = {
      {"Enter, then quit", "Cy\r", true, kCyLine},
      {"Enter, then the end of the input", "Cy\r", false, kCyLine},
      // Without Enter there is no name to store.
      {"no Enter, then quit", "Cy", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDataDir dir(TempDataDir::Contents::ShippedPictures);
    dir.Write("RIREZ.grh", FlatPuzzlePicture());
    {
      auto session = std::make_unique<HeadlessSession>(dir.Path());
      SolveToTheNameEntry(*session);
      for (const char* key = c.keys; *key != '\0'; ++key) {
        DoCommand(*session, *key == '\r' ? "key Enter" : std::string("type ") + *key);
      }
      if (c.quitCommand) {
        EXPECT_EQ(session->Command("quit").back(), "exit 0");
      }
    }  // the session's end closes the input
    EXPECT_EQ(dir.Read("SCORE.DAT"), c.expected);
  }
}

}  // namespace
}  // namespace picswap::testing
