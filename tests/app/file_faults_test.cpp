// SPDX-License-Identifier: MIT
// Faults of the file system, met by the whole program on the headless host: a score file that
// cannot be written at start-up, a medium that fills before a score is appended, a data directory
// that is missing or read-only, data files replaced by directories, devices and pipes, and a
// picture file of gigabytes. Each ends on the error screen or goes on as the files allow, and
// never loses a line of the score file. Tests run as root, where permission bits stop nothing:
// the faults are made with an immutable file, a read-only or full tmpfs, devices and directories,
// and a test is skipped where the machine does not allow its fault to be made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/headless_session.h"
#include "support/protocol_commands.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOldLines =
    "RIREZ         Ann           57 \r\n"
    "RIREZ         Bo            102 \r\n";

// A puzzle picture of one colour: every square's sample matches, so the first drop solves it.
std::string FlatPuzzlePicture() {
  return std::string("\xFD\x00\xA0\x00\x00\x00\xFA", 7) + std::string(64000, '\x09');
}

// A tmpfs of its own, unmounted when the test ends; Mounted() is false where mounting is not
// allowed, and the test is then skipped.
class Tmpfs {
 public:
  Tmpfs(const fs::path& at, const std::string& options) : at_(at) {
    fs::create_directories(at);
    mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~Tmpfs() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  Tmpfs(const Tmpfs&) = delete;
  Tmpfs& operator=(const Tmpfs&) = delete;

  [[nodiscard]] bool Mounted() const { return mounted_; }
  [[nodiscard]] bool MakeReadOnly() const {
    return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Takes every free byte with a file of its own.
  void Fill() const {
    const int descriptor = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'f');
    for (std::size_t size = block.size(); size > 0;) {
      if (::write(descriptor, block.data(), size) <= 0) size /= 2;
    }
    ::close(descriptor);
  }

 private:
  fs::path at_;
  bool mounted_ = false;
};

bool SetImmutable(const fs::path& path, bool on) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  int flags = 0;
  bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  if (descriptor >= 0) ::close(descriptor);
  return done;
}

bool Writable(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY);
  if (descriptor >= 0) ::close(descriptor);
  return descriptor >= 0;
}

class FileFaults : public ::testing::Test {
 protected:
  ~FileFaults() override {
    session.reset();  // the program ends before its files go
    mount.reset();
    SetImmutable(dir.File("SCORE.DAT"), false);
  }

  void Start(const fs::path& dataDir) { session = std::make_unique<HeadlessSession>(dataDir); }
  void Start() { Start(dir.Path()); }

  std::vector<std::string> Do(const std::string& command) { return DoCommand(*session, command); }
  void Key(const std::string& name) { KeyAndSettle(*session, name); }
  std::string FullRow(int row) { return FullTextRow(*session, row); }
  std::string Row(int row) { return TextRow(*session, row); }

  // The error screen, in a text mode of this many columns; a key then ends the program.
  void ExpectErrorScreen(std::size_t columns) {
    Do("settle");
    EXPECT_EQ(Row(1), "ERROR FOUND");
    EXPECT_EQ(Row(2), "ALL FILES IN SAME DIRECTORY?");
    EXPECT_EQ(Row(5), "PRESS A KEY");
    EXPECT_EQ(FullRow(1).size(), columns);
    Do("key a");
    const std::vector<std::string> lines = session->Command("settle");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
  }
  void ExpectTitleMenu() {
    Do("settle");
    Key("Space");
    EXPECT_EQ(Row(4), "   USE LEFT BUTTON TO SWAP SQUARES");
  }

  // From the title to a solved flat puzzle, a name typed and Enter: the score is appended now.
  void SolveAndEnterName() {
    ExpectTitleMenu();
    Key("Enter");
    for (int click = 0; click < 2; ++click) {
      Do("move 60 30");
      Do("run 20");
      Do("press left");
      Do("settle");
      Do("release left");
      Do("settle");
    }
    Key("x");  // after the fanfare: on to the name entry
    EXPECT_EQ(Row(10).substr(3, 7), "Name: ?");
    Do("type Cy");
    Key("Enter");
  }

  TempDataDir dir{TempDataDir::Contents::ShippedPictures};
  std::unique_ptr<Tmpfs> mount;
  std::unique_ptr<HeadlessSession> session;
};

// --- A score file that cannot be written at start-up: the error screen before the title, in the
// 80-column text mode the program started in, and the file as it was.

TEST_F(FileFaults, ScoreFileThatIsADirectoryStopsBeforeTheTitle) {
  fs::create_directory(dir.File("SCORE.DAT"));
  Start();
  ExpectErrorScreen(80);
}

TEST_F(FileFaults, ImmutableScoreFileStopsBeforeTheTitle) {
  dir.Write("SCORE.DAT", kOldLines);
  if (!SetImmutable(dir.File("SCORE.DAT"), true) || Writable(dir.File("SCORE.DAT"))) {
    GTEST_SKIP() << "this file system keeps no immutable flag";
  }
  Start();
  ExpectErrorScreen(80);
  EXPECT_EQ(dir.Read("SCORE.DAT"), kOldLines);
}

TEST_F(FileFaults, ReadOnlyFileSystemStopsBeforeTheTitle) {
  const fs::path data = dir.File("read-only");
  mount = std::make_unique<Tmpfs>(data, "size=1m");
  if (!mount->Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  for (const char* name : {"TIT.grh", "tit.pal", "RIREZ.grh", "RIREZ.pal"}) {
    fs::copy_file(dir.File(name), data / name);
  }
  std::ofstream(data / "SCORE.DAT", std::ios::binary) << kOldLines;
  ASSERT_TRUE(mount->MakeReadOnly());
  Start(data);
  ExpectErrorScreen(80);
}

TEST_F(FileFaults, MissingDataDirectoryStopsBeforeTheTitle) {
  Start(dir.File("no-such-folder"));
  ExpectErrorScreen(80);
  EXPECT_FALSE(fs::exists(dir.File("no-such-folder")));
}

// --- A medium that fills before a score is appended: the error screen, and every line already
// in the file intact.

TEST_F(FileFaults, ScoreFileOnAFullDeviceEndsOnTheErrorScreen) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", dir.File("SCORE.DAT"));
  dir.Write("RIREZ.grh", FlatPuzzlePicture());
  Start();
  SolveAndEnterName();
  ExpectErrorScreen(40);
}

TEST_F(FileFaults, AFullDeviceIsNamedOnStandardErrorBesideTheScreen) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", dir.File("SCORE.DAT"));
  dir.Write("RIREZ.grh", FlatPuzzlePicture());
  ::testing::internal::CaptureStderr();
  Start();
  SolveAndEnterName();
  ExpectErrorScreen(40);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "picswap: error 61 writing SCORE.DAT: No space left on device\n");
}

// Score lines of exactly size bytes: whole lines, then one that fills up to size.
std::string LinesOf(std::size_t size) {
  const std::string line = kOldLines.substr(0, kOldLines.find('\n') + 1);
  std::string lines;
  while (lines.size() + 2 * line.size() <= size) lines += line;
  return lines + "RIREZ" + std::string(size - lines.size() - 10, ' ') + " 9 \r\n";
}

// A real file on a full tmpfs, whose free room is its last page's slack: the new line would cross
// into a page that cannot be had, or would start on one. A line that crosses would be written
// half (and a tail behind a 1Ah moved half) before the medium says it is full; the file is then
// cut back to its old length. A lone 1Ah at the end stays until the line is sure to fit.
TEST_F(FileFaults, FullFileSystemKeepsEveryByteOfTheScoreFile) {
  constexpr std::size_t kPage = 4096;
  const std::string hidden =
      "\x1A"
      "RIREZ  written behind the end mark  5 \r\n";
  const std::string olds[] = {LinesOf(kPage - 10), LinesOf(kPage - 10 - hidden.size()) + hidden,
                              LinesOf(kPage), LinesOf(kPage - 1) + "\x1A"};
  for (const std::string& old : olds) {
    const fs::path data = dir.File("full");
    mount = std::make_unique<Tmpfs>(data, "size=512k");
    if (!mount->Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    for (const char* name : {"TIT.grh", "tit.pal", "RIREZ.pal"}) {
      fs::copy_file(dir.File(name), data / name);
    }
    std::ofstream(data / "RIREZ.grh", std::ios::binary) << FlatPuzzlePicture();
    std::ofstream(data / "SCORE.DAT", std::ios::binary) << old;
    mount->Fill();

    Start(data);
    SolveAndEnterName();
    ExpectErrorScreen(40);
    std::ifstream in(data / "SCORE.DAT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old) << old.size();
    session.reset();
    mount.reset();
  }
}

// --- Data files replaced by directories, devices and pipes, and a picture of gigabytes: a clear
// error screen where the file cannot serve, and the program going on where it can. Nothing waits
// on a device or a pipe, and only a picture's header and its length of data are read.

enum class Outcome {
  ErrorAtStart,   // the error screen after the 320 x 200 mode was set, before the title
  TitleMenu,      // the title and its menu, as usual
  ErrorAtPuzzle,  // the menu; the puzzle's start ends on the error screen
  PuzzleStarts,   // the menu; the puzzle starts and shows the pointer
  EmptyListing,   // the menu; S lists no lines
};

struct Replacement {
  const char* what;
  const char* file;
  const char* by;  // "directory", "pipe", "huge" (a sparse picture of 6 GiB), or a device's path
  Outcome outcome;
};

void PrintTo(const Replacement& replacement, std::ostream* out) { *out << replacement.what; }

class ReplacedFile : public FileFaults, public ::testing::WithParamInterface<Replacement> {
 protected:
  // Puts the replacement in place; false when this machine cannot make it.
  bool Replace(const Replacement& r) {
    const fs::path path = dir.File(r.file);
    fs::remove(path);
    const std::string by = r.by;
    if (by == "directory") return fs::create_directory(path);
    if (by == "pipe") return ::mkfifo(path.c_str(), 0644) == 0;
    if (by == "huge") {
      std::ofstream(path, std::ios::binary)
          << std::string("\xFD\x00\xA0\x00\x00\x00\xFA", 7) << std::string(64000, '\x05');
      return ::truncate(path.c_str(), 6LL << 30) == 0;
    }
    if (!fs::exists(by)) return false;
    fs::create_symlink(by, path);
    return true;
  }
};

TEST_P(ReplacedFile, EndsOnTheErrorScreenOrGoesOn) {
  const Replacement& r = GetParam();
  if (!Replace(r)) GTEST_SKIP() << "cannot make " << r.by << " here";
  Start();
  switch (r.outcome) {
    case Outcome::ErrorAtStart:
      ExpectErrorScreen(40);
      return;
    case Outcome::TitleMenu:
      ExpectTitleMenu();
      break;
    case Outcome::ErrorAtPuzzle:
      ExpectTitleMenu();
      Do("key Enter");
      ExpectErrorScreen(40);
      return;
    case Outcome::PuzzleStarts:
      ExpectTitleMenu();
      Key("Enter");
      EXPECT_NE(Do("pointer").front().find("shown"), std::string::npos);
      break;
    case Outcome::EmptyListing:
      ExpectTitleMenu();
      Key("s");
      EXPECT_EQ(Row(1), "PUZZLE        NAME         MOVES");
      EXPECT_EQ(Row(2), "     END OF LIST OF SCORES");
      break;
  }
  const std::vector<std::string> lines = session->Command("quit");
  EXPECT_EQ(lines.empty() ? "" : lines.back(), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplacedFile,
    ::testing::Values(
        Replacement{"TitlePictureDirectory", "TIT.grh", "directory", Outcome::ErrorAtStart},
        Replacement{"TitlePaletteDirectory", "tit.pal", "directory", Outcome::ErrorAtStart},
        // An empty device is shorter than the header.
        Replacement{"TitlePictureNull", "TIT.grh", "/dev/null", Outcome::ErrorAtStart},
        // A device, endless or not, is no picture file: refused before a byte is read.
        Replacement{"TitlePictureZero", "TIT.grh", "/dev/zero", Outcome::ErrorAtStart},
        Replacement{"TitlePictureRandom", "TIT.grh", "/dev/urandom", Outcome::ErrorAtStart},
        // A pipe with no writer reads as empty: shorter than the header.
        Replacement{"TitlePicturePipe", "TIT.grh", "pipe", Outcome::ErrorAtStart},
        // A pipe opened for reading and writing has nothing to give now: a device error.
        Replacement{"TitlePalettePipe", "tit.pal", "pipe", Outcome::ErrorAtStart},
        // Nor is it a palette file.
        Replacement{"TitlePaletteZero", "tit.pal", "/dev/zero", Outcome::ErrorAtStart},
        // A picture file of 6 GiB: the header's 64,000 bytes are read, and the title comes.
        Replacement{"TitlePictureHuge", "TIT.grh", "huge", Outcome::TitleMenu},
        Replacement{"PuzzlePictureDirectory", "RIREZ.grh", "directory", Outcome::ErrorAtPuzzle},
        Replacement{"PuzzlePictureNull", "RIREZ.grh", "/dev/null", Outcome::ErrorAtPuzzle},
        Replacement{"PuzzlePaletteFull", "RIREZ.pal", "/dev/full", Outcome::ErrorAtPuzzle},
        Replacement{"PuzzlePalettePipe", "RIREZ.pal", "pipe", Outcome::ErrorAtPuzzle},
        // The listing reads no further than the file's length: a device lists as empty.
        Replacement{"ScoreFileZero", "SCORE.DAT", "/dev/zero", Outcome::EmptyListing},
        Replacement{"ScoreFilePipe", "SCORE.DAT", "pipe", Outcome::EmptyListing}),
    [](const ::testing::TestParamInfo<Replacement>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace picswap::testing
