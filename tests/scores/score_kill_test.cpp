// SPDX-License-Identifier: MIT
// An append ended at every step by SIGKILL, in a real process: the score file is then the old file
// or the old file with the new line, byte for byte, hidden bytes included, and the next append
// goes on from there. The steps are the system calls that change a file or a directory; a test
// hook counts them, so every kill point is met and each trial is the same on every run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/file_errors.h"
#include "scores/score_file.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

int stepsToGo = 0;  // in the child: the steps it takes before the kill

void CountStep() { ++stepsToGo; }

void KillAtLastStep() {
  if (--stepsToGo == 0) std::raise(SIGKILL);
}

void Append(const std::filesystem::path& dataDir) {
  AppendScoreLine(DataFiles(dataDir), "SCORE.DAT", "RIREZ", "Ann", 57);
}

// The file after one whole append.
std::string AppendedOnce(const std::string& before) {
  const TempDataDir dir;
  dir.Write("SCORE.DAT", before);
  Append(dir.Path());
  return dir.Read("SCORE.DAT");
}

// How many steps an append takes on this file: a child counts them.
int StepsOfAnAppend(const std::string& before) {
  const TempDataDir dir;
  dir.Write("SCORE.DAT", before);
  const pid_t child = ::fork();
  if (child == 0) {
    SetFileStepHook(CountStep);
    Append(dir.Path());
    ::_exit(stepsToGo);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Appends in a child killed just before its step-th step; true when it was killed.
bool AppendKilledAtStep(const std::filesystem::path& dataDir, int step) {
  const pid_t child = ::fork();
  if (child == 0) {
    stepsToGo = step;
    SetFileStepHook(KillAtLastStep);
    Append(dataDir);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The files of the trials: the shapes the append treats apart, and small files of random bytes
// drawn from the ones that matter to it (a fixed seed: the same files on every run).
std::vector<std::string> OldFiles() {
  const std::string bob = ScoreLineBytes("RIREZ", "Bob", 40);
  std::vector<std::string> files = {
      "",
      bob,
      bob + "\x1A",
      bob +
          "\x1A"
          "tail",
      bob + "\x1A" + std::string(300, 'p') + "\r\n",
      "\x1A" + bob,
      bob + "\x1A\x1A",
      "RIREZ  Bob  40",
      "Bob\x1A",
      "Bob\n",
      bob + std::string("\0\0", 2),
  };
  std::mt19937 random(16);
  const std::string bytes("ab 9\r\n\x1A\0", 8);
  for (int n = 0; n < 16; ++n) {
    std::string file(random() % 60, ' ');
    for (char& byte : file) byte = bytes[random() % bytes.size()];
    files.push_back(file);
  }
  return files;
}

TEST(ScoreKill, AnAppendKilledAtAnyStepLeavesTheOldFileOrTheNewOne) {
  int trials = 0;
  for (const std::string& old : OldFiles()) {
    const std::string appended = AppendedOnce(old);
    const int steps = StepsOfAnAppend(old);
    ASSERT_GT(steps, 0);
    for (int step = 1; step <= steps; ++step, ++trials) {
      const TempDataDir dir;
      dir.Write("SCORE.DAT", old);
      ASSERT_TRUE(AppendKilledAtStep(dir.Path(), step));
      const std::string after = dir.Read("SCORE.DAT");
      EXPECT_TRUE(after == old || after == appended)
          << "killed at step " << step << " of " << steps << " on " << ::testing::PrintToString(old)
          << ": " << ::testing::PrintToString(after);
      // Whatever the kill left, the next append goes on from it and leaves nothing beside it but
      // the writers' lock file, which stays.
      Append(dir.Path());
      EXPECT_EQ(dir.Read("SCORE.DAT"), AppendedOnce(after)) << "after step " << step;
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
      EXPECT_TRUE(std::filesystem::exists(dir.File("SCORE.DAT.lock")));
    }
  }
  EXPECT_GE(trials, 200);
}

}  // namespace
}  // namespace picswap::testing
