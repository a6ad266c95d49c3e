// SPDX-License-Identifier: MIT
// A score file shared by players, in real processes of other users: the line goes in when no next
// version can be made beside the file (a directory that may not be written, a name blocked, too
// little room for a whole copy), the file keeps its owner, group and permissions, a process that
// may only read the file cannot hold an append up, and SIGTERM ends a wait for the lock. The tests
// run as root and become other users in child processes; they are skipped where that is not
// allowed.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "hosts/common/end_signals.h"
#include "platform/file_errors.h"
#include "platform/run_time_error.h"
#include "scores/score_file.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOwner = 4242;   // the player whose file it is
constexpr uid_t kPlayer = 4343;  // another player
constexpr gid_t kGroup = 5050;   // the group they share
constexpr int kEndedBySignal = 200;

const std::string kBob = ScoreLineBytes("RIREZ", "Bob", 40);
const std::string kAnn = ScoreLineBytes("RIREZ", "Ann", 57);

// Runs the work in a child process as user uid (in group gid as well as its own); the child's exit
// status: 0, a run-time error's number, kEndedBySignal for a program ended by a signal, or -1
// when it was killed (after 20 seconds at most: a wait that never ends).
int RunAs(uid_t uid, gid_t gid, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    const gid_t groups[] = {gid};
    if ((uid != 0 && (::setgroups(1, groups) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))) {
      ::_exit(99);
    }
    try {
      work();
    } catch (const RunTimeError& error) {
      ::_exit(static_cast<int>(error.Number()));
    } catch (const ProgramEnd&) {
      ::_exit(kEndedBySignal);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Append(const fs::path& dataDir) {
  AppendScoreLine(DataFiles(dataDir), "SCORE.DAT", "RIREZ", "Ann", 57);
}

void Own(const fs::path& path, uid_t uid, gid_t gid, mode_t mode) {
  ASSERT_EQ(::chown(path.c_str(), uid, gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

class SharedScoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "becoming other users needs root";
    Own(dir.Path(), 0, kGroup, 0755);
  }
  TempDataDir dir;
};

// A data directory the player may not write, with a score file the player may: no next version
// can be made beside it, and the line goes into the file itself, byte for byte as a replacement
// would have put it (a hidden tail behind a 1Ah moved behind the line).
TEST_F(SharedScoreFile, ADirectoryThatMayNotBeWrittenStillTakesTheLine) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"empty", "", kAnn},
      {"whole lines", kBob, kBob + kAnn},
      {"no line end", "RIREZ", "RIREZ\r\n" + kAnn},
      {"a lone 1Ah", kBob + "\x1A", kBob + kAnn},
      {"a hidden tail", kBob + "\x1A" + kBob, kBob + kAnn + "\x1A" + kBob},
      {"a long hidden tail", "\x1A" + std::string(200'000, 't'),
       kAnn + "\x1A" + std::string(200'000, 't')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("SCORE.DAT", c.before);
    Own(dir.File("SCORE.DAT"), kOwner, kOwner, 0644);
    EXPECT_EQ(RunAs(kOwner, kOwner, [&] { Append(dir.Path()); }), 0);
    EXPECT_EQ(dir.Read("SCORE.DAT"), c.after);
    EXPECT_EQ(StatusOf(dir.File("SCORE.DAT")).st_uid, kOwner);
    fs::remove(dir.File("SCORE.DAT"));
  }
}

int stepsToGo = 0;  // in a child: the steps it takes before the kill

void CountStep() { ++stepsToGo; }

void KillAtLastStep() {
  if (--stepsToGo == 0) std::raise(SIGKILL);
}

// The text as the listing sees it: up to the first 1Ah.
std::string ListedText(const std::string& file) { return file.substr(0, file.find('\x1A')); }

// The line written into the file itself, ended by SIGKILL at every step: the listed text is the
// old one or the old one with the new line, and the next append goes on from there. Only a hidden
// tail behind a 1Ah, while it is moved, can be left garbled; it is never listed.
TEST_F(SharedScoreFile, AnAppendInPlaceKilledAtAnyStepLeavesTheOldTextOrTheNewOne) {
  const std::string olds[] = {"", kBob, "RIREZ", kBob + "\x1A", kBob + "\x1A" + kBob};
  for (const std::string& old : olds) {
    const std::string oldText = ListedText(old);
    // A text that ends inside a line gets its line end first.
    const std::string newText = oldText + (oldText == "RIREZ" ? "\r\n" : "") + kAnn;
    const auto fresh = [&] {
      dir.Write("SCORE.DAT", old);
      Own(dir.File("SCORE.DAT"), kOwner, kOwner, 0644);
    };
    fresh();
    const int steps = RunAs(kOwner, kOwner, [&] {
      SetFileStepHook(CountStep);
      Append(dir.Path());
      ::_exit(stepsToGo);
    });
    ASSERT_GT(steps, 0);
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step) + " on " +
                   ::testing::PrintToString(old));
      fresh();
      EXPECT_EQ(RunAs(kOwner, kOwner,
                      [&] {
                        stepsToGo = step;
                        SetFileStepHook(KillAtLastStep);
                        Append(dir.Path());
                      }),
                -1);
      const std::string after = ListedText(dir.Read("SCORE.DAT"));
      EXPECT_TRUE(after == oldText || after == newText) << ::testing::PrintToString(after);
      EXPECT_EQ(RunAs(kOwner, kOwner, [&] { Append(dir.Path()); }), 0);
      EXPECT_EQ(ListedText(dir.Read("SCORE.DAT")), after == oldText ? newText : newText + kAnn);
    }
  }
}

// Something standing at the next version's name that cannot be removed: a folder with a file in
// it. The line goes into the file itself, and the folder stays.
TEST_F(SharedScoreFile, ANameBesideTheFileThatCannotBeFreedStillTakesTheLine) {
  dir.Write("SCORE.DAT", kBob);
  fs::create_directories(dir.File("SCORE.DAT.new") / "inside");
  Append(dir.Path());
  EXPECT_EQ(dir.Read("SCORE.DAT"), kBob + kAnn);
  EXPECT_TRUE(fs::is_directory(dir.File("SCORE.DAT.new") / "inside"));
}

// Less room on the medium than a whole copy of the file: the line still goes in.
TEST_F(SharedScoreFile, TooLittleRoomForACopyStillTakesTheLine) {
  const fs::path data = dir.File("small");
  fs::create_directories(data);
  if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=1m") != 0) {
    GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  }
  std::string old;
  while (old.size() < 700 * 1024) old += kBob;
  WriteFile(data / "SCORE.DAT", old);
  Append(data);
  EXPECT_EQ(ReadFile(data / "SCORE.DAT"), old + kAnn);
  EXPECT_FALSE(fs::exists(data / "SCORE.DAT.new"));
  ::umount2(data.c_str(), MNT_DETACH);
}

// A group-shared file in a group-writable directory stays the owner's, in the group, with its
// permissions, whoever of the group appends; one game run by root (sudo) does not make it root's.
TEST_F(SharedScoreFile, AnAppendKeepsTheFilesOwnerGroupAndPermissions) {
  Own(dir.Path(), 0, kGroup, 0775);
  dir.Write("SCORE.DAT", kBob);
  Own(dir.File("SCORE.DAT"), kOwner, kGroup, 0664);
  EXPECT_EQ(RunAs(kPlayer, kGroup, [&] { Append(dir.Path()); }), 0);
  EXPECT_EQ(RunAs(0, 0, [&] { Append(dir.Path()); }), 0);
  EXPECT_EQ(RunAs(kOwner, kGroup, [&] { Append(dir.Path()); }), 0);
  EXPECT_EQ(dir.Read("SCORE.DAT"), kBob + kAnn + kAnn + kAnn);
  const struct stat status = StatusOf(dir.File("SCORE.DAT"));
  EXPECT_EQ(status.st_uid, kOwner);
  EXPECT_EQ(status.st_gid, kGroup);
  EXPECT_EQ(status.st_mode & 07777, 0664u);
  // The lock file is for those who may write the file: the group's, and nobody else's.
  const struct stat lock = StatusOf(dir.File("SCORE.DAT.lock"));
  EXPECT_EQ(lock.st_gid, kGroup);
  EXPECT_EQ(lock.st_mode & 07777, 0660u);
}

// A process that may only read the score file holds its shared lock for as long as it likes: the
// appends of the players go on regardless.
TEST_F(SharedScoreFile, AReaderHoldingALockCannotHoldAnAppendUp) {
  Own(dir.Path(), kOwner, kOwner, 0755);
  dir.Write("SCORE.DAT", kBob);
  Own(dir.File("SCORE.DAT"), kOwner, kOwner, 0644);
  EXPECT_EQ(RunAs(kOwner, kOwner, [&] { Append(dir.Path()); }), 0);  // makes the lock file
  EXPECT_EQ(StatusOf(dir.File("SCORE.DAT.lock")).st_mode & 07777, 0600u);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t reader = ::fork();
  if (reader == 0) {
    const gid_t groups[] = {kPlayer};
    if (::setgroups(1, groups) != 0 || ::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0) ::_exit(1);
    const int file = ::open(dir.File("SCORE.DAT").c_str(), O_RDONLY);
    const bool locked = file >= 0 && ::flock(file, LOCK_SH) == 0;
    // The lock file is not for readers.
    const bool lockFileClosed = ::open(dir.File("SCORE.DAT.lock").c_str(), O_RDONLY) < 0;
    (void)!::write(ready[1], locked && lockFileClosed ? "y" : "n", 1);
    ::pause();
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  EXPECT_EQ(RunAs(kOwner, kOwner, [&] { Append(dir.Path()); }), 0);
  EXPECT_EQ(RunAs(0, 0, [&] { Append(dir.Path()); }), 0);
  ::kill(reader, SIGKILL);
  ::waitpid(reader, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(dir.Read("SCORE.DAT"), kBob + kAnn + kAnn + kAnn);
}

// A game waiting for the lock (another player's append that does not end) ends on SIGTERM and on
// SIGHUP, as when its window is closed, and leaves the file as it was.
TEST_F(SharedScoreFile, AnEndSignalEndsAWaitForTheLock) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    dir.Write("SCORE.DAT", kBob);
    Append(dir.Path());  // makes the lock file
    const int lock = ::open(dir.File("SCORE.DAT.lock").c_str(), O_RDWR);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const pid_t game = ::fork();
    if (game == 0) {
      ::alarm(20);
      CatchEndSignals();
      try {
        Append(dir.Path());
      } catch (const ProgramEnd&) {
        ::_exit(kEndedBySignal);
      }
      ::_exit(0);
    }
    ::usleep(200'000);
    ::kill(game, signal);
    int status = 0;
    ::waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kEndedBySignal) << status;
    ::close(lock);
    EXPECT_EQ(dir.Read("SCORE.DAT"), kBob + kAnn);
  }
}

}  // namespace
}  // namespace picswap::testing
