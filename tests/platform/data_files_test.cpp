// SPDX-License-Identifier: MIT
// Tests of the data-file lookup: exact names first, then names that differ only in case.
#include <gtest/gtest.h>

#include "platform/data_files.h"
#include "support/temp_data_dir.h"

namespace picswap {
namespace {

using testing::TempDataDir;

TEST(DataFilesTest, AnExactNameIsTakenAsItIs) {
  TempDataDir dir;
  dir.Write("SCORE.DAT", "");
  EXPECT_EQ(DataFiles(dir.Path()).Resolve("SCORE.DAT"), dir.File("SCORE.DAT"));
}

TEST(DataFilesTest, ANameIsFoundWithoutRegardToCase) {
  TempDataDir dir;
  dir.Write("score.dat", "x");
  dir.Write("Tit.Grh", "y");
  const DataFiles files(dir.Path());
  EXPECT_EQ(files.Resolve("SCORE.DAT"), dir.File("score.dat"));
  EXPECT_EQ(files.Resolve("TIT.grh"), dir.File("Tit.Grh"));
}

TEST(DataFilesTest, AnExactMatchWinsOverOneThatDiffersInCase) {
  TempDataDir dir;
  dir.Write("TIT.PAL", "");
  dir.Write("tit.pal", "");
  const DataFiles files(dir.Path());
  EXPECT_EQ(files.Resolve("tit.pal"), dir.File("tit.pal"));
  EXPECT_EQ(files.Resolve("TIT.PAL"), dir.File("TIT.PAL"));
  // Neither exact: the first name in order, the same on every run.
  EXPECT_EQ(files.Resolve("Tit.Pal"), dir.File("TIT.PAL"));
}

TEST(DataFilesTest, AMissingFileKeepsTheNameAsGiven) {
  TempDataDir dir;
  dir.Write("RIREZ.pa", "");  // a longer or shorter name is no match
  dir.Write("RIREZ.pall", "");
  EXPECT_EQ(DataFiles(dir.Path()).Resolve("RIREZ.pal"), dir.File("RIREZ.pal"));
}

TEST(DataFilesTest, AMissingDirectoryIsNoFailure) {
  TempDataDir dir;
  const auto missing = dir.Path() / "nowhere";
  EXPECT_EQ(DataFiles(missing).Resolve("SCORE.DAT"), missing / "SCORE.DAT");
}

}  // namespace
}  // namespace picswap
