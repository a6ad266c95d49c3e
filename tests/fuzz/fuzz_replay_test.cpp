// SPDX-License-Identifier: MIT
// Replays the fuzz targets' inputs as tests: every input that once broke a promise (kept in
// tests/fixtures/fuzz/<target>/) and every seed of the fuzzers (fuzz/corpus/<target>/) goes
// through the same checks as under the fuzzer, in every build, with or without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define PICSWAP_FUZZ_REPLAY 1
#include "fuzz/command_parser_fuzz.cpp"
#include "fuzz/name_entry_fuzz.cpp"
#include "fuzz/palette_fuzz.cpp"
#include "fuzz/picture_fuzz.cpp"
#include "fuzz/score_file_fuzz.cpp"

namespace picswap::fuzz {
namespace {

namespace fs = std::filesystem;

using Target = int (*)(const std::uint8_t*, std::size_t);

std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  const fs::path source(PICSWAP_SOURCE_DIR);
  for (const fs::path& folder :
       {source / "tests" / "fixtures" / "fuzz" / target, source / "fuzz" / "corpus" / target}) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  return inputs;
}

void Replay(const std::string& target, Target run) {
  const std::vector<fs::path> inputs = InputsOf(target);
  EXPECT_FALSE(inputs.empty()) << "no inputs for " << target;
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
      run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::exception& failure) {
      ADD_FAILURE() << input << ": " << failure.what();
    }
  }
}

TEST(FuzzReplay, PaletteFiles) { Replay("palette", FuzzPalette); }
TEST(FuzzReplay, PictureFiles) { Replay("picture", FuzzPicture); }
TEST(FuzzReplay, ScoreFiles) { Replay("score_file", FuzzScoreFile); }
TEST(FuzzReplay, NameEntries) { Replay("name_entry", FuzzNameEntry); }
TEST(FuzzReplay, CommandLines) { Replay("command_parser", FuzzCommandParser); }

}  // namespace
}  // namespace picswap::fuzz
