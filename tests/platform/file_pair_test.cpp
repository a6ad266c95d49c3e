// SPDX-License-Identifier: MIT
// Files replaced together (the puzzle's palette and picture), ended by SIGKILL at every step of
// the replacement in a real process: once the next run has finished what was cut short, the
// directory holds the old pair or the new one, never one of each, and nothing beside it.
#include "platform/file_pair.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "platform/file_errors.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

int stepsToGo = 0;  // in the child: the steps it takes before the kill

void CountStep() { ++stepsToGo; }

void KillAtLastStep() {
  if (--stepsToGo == 0) std::raise(SIGKILL);
}

const std::vector<NamedBytes> kNewPair = {{"RIREZ.pal", "new palette"},
                                          {"RIREZ.grh", "new picture"}};

void Replace(const fs::path& directory) {
  if (ReplaceTogether(directory, kNewPair)) ::_exit(1);
}

// Runs the replacement in a child with the hook set; the child's exit status, or -1 when killed.
int ReplaceInChild(const fs::path& directory, int step, FileStepHook hook) {
  const pid_t child = ::fork();
  if (child == 0) {
    stepsToGo = step;
    SetFileStepHook(hook);
    Replace(directory);
    ::_exit(stepsToGo);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> Names(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(FilePair, AReplacementKilledAtAnyStepIsFinishedOrUndoneByTheNextRun) {
  for (const bool oldPairThere : {true, false}) {
    const TempDataDir counting;
    const int steps = ReplaceInChild(counting.Path(), 0, CountStep);
    ASSERT_GT(steps, 4);
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step) + " of " + std::to_string(steps));
      const TempDataDir dir;
      if (oldPairThere) {
        dir.Write("RIREZ.pal", "old palette");
        dir.Write("RIREZ.grh", "old picture");
      }
      ASSERT_EQ(ReplaceInChild(dir.Path(), step, KillAtLastStep), -1);
      // The game's start-up, or the converter's next run, finishes what was cut short.
      EXPECT_TRUE(FinishReplacement(dir.Path()));
      const std::set<std::string> names = Names(dir.Path());
      if (names.count("RIREZ.pal") == 0) {
        EXPECT_FALSE(oldPairThere);
        EXPECT_EQ(names, std::set<std::string>{});
        continue;
      }
      EXPECT_EQ(names, (std::set<std::string>{"RIREZ.grh", "RIREZ.pal"}));
      const std::string pair = dir.Read("RIREZ.pal") + " / " + dir.Read("RIREZ.grh");
      EXPECT_TRUE(pair == "old palette / old picture" || pair == "new palette / new picture")
          << pair;
      // And the next replacement goes through from there.
      Replace(dir.Path());
      EXPECT_EQ(dir.Read("RIREZ.pal") + " / " + dir.Read("RIREZ.grh"), "new palette / new picture");
      EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"RIREZ.grh", "RIREZ.pal"}));
    }
  }
}

// A journal that names anything but a new version beside its file is not followed.
TEST(FilePair, AJournalCannotNameFilesElsewhere) {
  const TempDataDir dir;
  const TempDataDir outside;
  outside.Write("victim", "untouched");
  outside.Write("victim.part1", "planted");
  dir.Write("RIREZ.pal", "old palette");
  dir.Write(kReplacementJournal, "../" + outside.Path().filename().string() +
                                     "/victim\t../victim.part1\nRIREZ.pal\tother\ncomplete\n");
  EXPECT_TRUE(FinishReplacement(dir.Path()));
  EXPECT_EQ(outside.Read("victim"), "untouched");
  EXPECT_EQ(dir.Read("RIREZ.pal"), "old palette");
  EXPECT_FALSE(fs::exists(dir.File(kReplacementJournal)));
}

}  // namespace
}  // namespace picswap::testing
