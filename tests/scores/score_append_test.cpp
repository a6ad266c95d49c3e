// SPDX-License-Identifier: MIT
// Creating the score file and appending score lines: where each line goes, and what stays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/run_time_error.h"
#include "scores/score_file.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

const std::string kAnn = ScoreLineBytes("RIREZ", "Ann", 57);

struct AppendCase {
  const char* what;
  std::string before;
  std::string after;
};

TEST(ScoreAppend, EachLineGoesWhereTheListingWillSeeIt) {
  const std::string old = ScoreLineBytes("RIREZ", "Bob", 40);
  const std::string padding(200, 'p');
  const AppendCase cases[] = {
      {"empty file", "", kAnn},
      {"after whole lines", old, old + kAnn},
      // A single 1Ah at the end only marks the end of the text: the line is written over it.
      {"1Ah at the end", old + "\x1A", old + kAnn},
      // A 1Ah followed by more bytes: the line goes in at the 1Ah, and the 1Ah and everything
      // after it move behind the line, so the text ends after the new line and nothing is lost.
      {"1Ah with bytes after it",
       old + "\x1A"
             "tail",
       old + kAnn +
           "\x1A"
           "tail"},
      {"1Ah far back", old + "\x1A" + padding + "\r\n", old + kAnn + "\x1A" + padding + "\r\n"},
      {"only a 1Ah far back", "\x1A" + padding, kAnn + "\x1A" + padding},
      {"two 1Ah at the end", old + "\x1A\x1A", old + kAnn + "\x1A\x1A"},
      // A last line without CR LF is ended first, so the new score is a line of its own.
      {"last line without CR LF", "RIREZ  Bob  40", "RIREZ  Bob  40\r\n" + kAnn},
      {"unended line before 1Ah", "Bob\x1A", "Bob\r\n" + kAnn},
      // A LF after anything but a CR is a character of the line, so it does not end it.
      {"lone LF at the end", "Bob\n", "Bob\n\r\n" + kAnn},
      {"CR alone ends the line", "Bob\r", "Bob\r" + kAnn},
      // NUL bytes are dropped when reading, but after a line end they start a line of their own,
      // listed blank: it is ended first, so that the new line does not swallow it.
      {"NULs after CR LF", old + std::string("\0\0", 2), old + std::string("\0\0\r\n", 4) + kAnn},
      {"NULs after a name", std::string("Bob\0", 4), std::string("Bob\0\r\n", 6) + kAnn},
      {"only NULs", std::string("\0", 1), std::string("\0\r\n", 3) + kAnn},
  };
  for (const AppendCase& c : cases) {
    TempDataDir dir;
    dir.Write("SCORE.DAT", c.before);
    AppendScoreLine(DataFiles(dir.Path()), "score.dat", "RIREZ", "Ann", 57);
    EXPECT_EQ(dir.Read("SCORE.DAT"), c.after) << c.what;
  }
}

TEST(ScoreAppend, AMissingFileIsCreatedUnderTheNameAsGiven) {
  TempDataDir dir;
  AppendScoreLine(DataFiles(dir.Path()), "score.dat", "RIREZ", "Ann", 57);
  EXPECT_EQ(dir.Read("score.dat"), kAnn);
}

TEST(ScoreAppend, AFileLargerThanAMoveBlockKeepsEveryLine) {
  TempDataDir dir;
  std::string lines;
  for (int n = 0; n < 4000; ++n) {
    lines += ScoreLineBytes("RIREZ", "P" + std::to_string(n), static_cast<std::int16_t>(n));
  }
  ASSERT_GT(lines.size(), 128u * 1024u);
  dir.Write("SCORE.DAT", lines);
  AppendScoreLine(DataFiles(dir.Path()), "SCORE.DAT", "RIREZ", "Ann", 57);
  EXPECT_EQ(dir.Read("SCORE.DAT"), lines + kAnn);
  // A 1Ah near the start: more than two blocks of bytes move behind the new line.
  dir.Write("SCORE.DAT", lines.substr(0, 100) + "\x1A" + lines.substr(100));
  AppendScoreLine(DataFiles(dir.Path()), "SCORE.DAT", "RIREZ", "Ann", 57);
  EXPECT_EQ(dir.Read("SCORE.DAT"),
            lines.substr(0, 100) + "\r\n" + kAnn + "\x1A" + lines.substr(100));
}

TEST(ScoreFileCreation, CreatesAMissingFileAndLeavesAnExistingOneAlone) {
  TempDataDir dir;
  CreateScoreFile(DataFiles(dir.Path()));
  ASSERT_TRUE(std::filesystem::exists(dir.File("SCORE.DAT")));
  EXPECT_EQ(dir.Read("SCORE.DAT"), "");
  dir.Write("score.dat", "old\x1A");
  std::filesystem::remove(dir.File("SCORE.DAT"));
  CreateScoreFile(DataFiles(dir.Path()));
  EXPECT_EQ(dir.Read("score.dat"), "old\x1A");
  EXPECT_FALSE(std::filesystem::exists(dir.File("SCORE.DAT")));
}

ErrorNumber FailureOf(void (*action)(const DataFiles&), const DataFiles& files) {
  try {
    action(files);
  } catch (const RunTimeError& error) {
    return error.Number();
  }
  ADD_FAILURE() << "no failure";
  return ErrorNumber::IllegalFunctionCall;
}

void Create(const DataFiles& files) { CreateScoreFile(files); }
void Append(const DataFiles& files) { AppendScoreLine(files, "score.dat", "RIREZ", "Ann", 57); }

TEST(ScoreFileFailures, AreRunTimeErrorsWithTheirNumbers) {
  TempDataDir dir;
  const DataFiles missingDirectory(dir.File("no-such-directory"));
  EXPECT_EQ(FailureOf(Create, missingDirectory), ErrorNumber::PathNotFound);
  EXPECT_EQ(FailureOf(Append, missingDirectory), ErrorNumber::PathNotFound);
  // A score file that cannot be opened for writing.
  std::filesystem::create_directory(dir.File("SCORE.DAT"));
  EXPECT_EQ(FailureOf(Create, DataFiles(dir.Path())), ErrorNumber::PermissionDenied);
  EXPECT_EQ(FailureOf(Append, DataFiles(dir.Path())), ErrorNumber::PermissionDenied);
}

TEST(ScoreFileFailures, AFullMediumIsError61) {
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full";
  }
  TempDataDir dir;
  std::filesystem::create_symlink("/dev/full", dir.File("SCORE.DAT"));
  EXPECT_EQ(FailureOf(Append, DataFiles(dir.Path())), ErrorNumber::DiskFull);
}

TEST(ScoreFileFailures, AReadOnlyFileIsError70) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "the superuser writes to read-only files";
  }
  TempDataDir dir;
  dir.Write("SCORE.DAT", kAnn);
  std::filesystem::permissions(dir.File("SCORE.DAT"), std::filesystem::perms::owner_read);
  EXPECT_EQ(FailureOf(Create, DataFiles(dir.Path())), ErrorNumber::PermissionDenied);
  EXPECT_EQ(FailureOf(Append, DataFiles(dir.Path())), ErrorNumber::PermissionDenied);
  EXPECT_EQ(dir.Read("SCORE.DAT"), kAnn);
}

// The next version of the file is written beside it as SCORE.DAT.new and renamed over it. A file
// of that name is what an append cut short left behind; a link planted there is removed, never
// written through.
TEST(ScoreAppend, WhatStandsAtTheNewFilesNameIsRemovedNeverFollowed) {
  namespace fs = std::filesystem;
  const std::string old = ScoreLineBytes("RIREZ", "Bob", 40);
  for (const char* left : {"a leftover file", "a link to a file outside", "a dangling link"}) {
    TempDataDir dir;
    TempDataDir outside;
    outside.Write("victim", "untouched");
    dir.Write("SCORE.DAT", old);
    const std::string what = left;
    if (what == "a leftover file") dir.Write("SCORE.DAT.new", "half a vers");
    if (what == "a link to a file outside") {
      fs::create_symlink(outside.File("victim"), dir.File("SCORE.DAT.new"));
    }
    if (what == "a dangling link") {
      fs::create_symlink(outside.File("nothing"), dir.File("SCORE.DAT.new"));
    }
    AppendScoreLine(DataFiles(dir.Path()), "SCORE.DAT", "RIREZ", "Ann", 57);
    EXPECT_EQ(dir.Read("SCORE.DAT"), old + kAnn) << what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.File("SCORE.DAT.new")))) << what;
    EXPECT_EQ(outside.Read("victim"), "untouched") << what;
    EXPECT_FALSE(fs::exists(outside.File("nothing"))) << what;
  }
}

// A score file that is a symbolic link stays one: the file it points to gets the line, and the
// file's permissions stay as they were.
TEST(ScoreAppend, ALinkStaysALinkAndPermissionsStay) {
  namespace fs = std::filesystem;
  TempDataDir dir;
  TempDataDir elsewhere;
  elsewhere.Write("scores.txt", "");
  fs::permissions(elsewhere.File("scores.txt"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(elsewhere.File("scores.txt"), dir.File("SCORE.DAT"));
  AppendScoreLine(DataFiles(dir.Path()), "SCORE.DAT", "RIREZ", "Ann", 57);
  EXPECT_TRUE(fs::is_symlink(dir.File("SCORE.DAT")));
  EXPECT_EQ(elsewhere.Read("scores.txt"), kAnn);
  EXPECT_EQ(fs::status(elsewhere.File("scores.txt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Beside it only the writers' lock file, which goes with the file, not with the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 2);
  EXPECT_TRUE(fs::exists(elsewhere.File("scores.txt.lock")));
}

}  // namespace
}  // namespace picswap::testing
