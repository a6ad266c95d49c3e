// SPDX-License-Identifier: MIT
// Every file the program touches goes through the file service (platform/files.h and its
// neighbours): no other source file opens a path itself, so that every read is bounded and never
// blocks, and every write is made new, never through a link, or replaces a file in one step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

// The folders of the program and the player's converter. The build's own generators
// (tools/icon, tools/picgen) write into the build tree from the source tree, never on a player's
// files, and are not part of it.
const std::vector<std::string> kFolders = {"platform", "pictures", "board",        "scores",
                                           "app",      "hosts",    "tools/convert"};

// The file service itself.
const std::set<std::string> kService = {"platform/files.cpp", "platform/next_version.cpp",
                                        "platform/locked_file.cpp", "platform/file_pair.cpp"};

// A call that opens a file by its path: the system's open and its kin, stdio, the streams,
// libpng's and SDL's file functions, a copy by name.
bool OpensAPath(std::string line) {
  static const std::regex kOpening(
      R"((\bopen|\bopenat|\bcreat|\bfopen|\bfreopen)\s*\(|\b(i|o)?fstream\b|_(from|to)_file\s*\(|RWFromFile|\bcopy_file\b)");
  line = line.substr(0, line.find("//"));  // comments may name them
  return std::regex_search(line, kOpening);
}

TEST(FileAccess, OnlyTheFileServiceOpensAPath) {
  const fs::path root = PICSWAP_SOURCE_DIR;
  for (const std::string& folder : kFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      const std::string name = fs::relative(path, root).string();
      const bool source = path.extension() == ".cpp" || path.extension() == ".h";
      if (!entry.is_regular_file() || !source || kService.count(name) != 0) {
        continue;
      }
      std::ifstream in(path);
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        EXPECT_FALSE(OpensAPath(line)) << name << ":" << number << ": " << line;
      }
    }
  }
}

TEST(FileAccess, TheCheckSeesAPathOpened) {
  for (const char* line : {"  const int fd = ::open(path.c_str(), O_RDONLY);",
                           "  std::ifstream in(path, std::ios::binary);", "  std::ofstream out;",
                           "  FILE* file = std::fopen(name, \"rb\");",
                           "  png_image_write_to_file(&png, path.c_str(), 0, rgb, 0, nullptr);",
                           "  fs::copy_file(from, to, failure);"}) {
    EXPECT_TRUE(OpensAPath(line)) << line;
  }
  for (const char* line : {"  std::FILE* stream = ::fdopen(descriptor, \"rb\");",
                           "  OutputFile::Open(path, OutputFile::Mode::Append);",
                           "  // Opened without waiting: open() is never called here.",
                           "  std::istringstream in(text);"}) {
    EXPECT_FALSE(OpensAPath(line)) << line;
  }
}

}  // namespace
}  // namespace picswap::testing
