// SPDX-License-Identifier: MIT
// Times the append of one score line to score files of growing size, plain and with their bytes
// behind a 1Ah near the start (all of them then go behind the new line): every append writes the
// whole file anew beside the old one and renames it over, synchronised to the medium.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "scores/score_file.h"

namespace picswap {
namespace {

double MillisecondsOfAnAppend(const std::filesystem::path& dir) {
  const auto start = std::chrono::steady_clock::now();
  AppendScoreLine(DataFiles(dir), "SCORE.DAT", "RIREZ", "Ann", 57);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Measure(const std::filesystem::path& dir, std::size_t lines, bool hiddenTail) {
  const std::string line = ScoreLineBytes("RIREZ", "Bob", 40);
  {
    std::ofstream out(dir / "SCORE.DAT", std::ios::binary | std::ios::trunc);
    if (hiddenTail) out << line << '\x1A';
    for (std::size_t n = 0; n < lines; ++n) out << line;
  }
  const double ms = MillisecondsOfAnAppend(dir);
  std::printf("%10.1f MB %-16s %9.1f ms\n",
              static_cast<double>(std::filesystem::file_size(dir / "SCORE.DAT")) / 1e6,
              hiddenTail ? "behind a 1Ah" : "plain", ms);
}

}  // namespace
}  // namespace picswap

int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
  for (const std::size_t lines : {1000UL, 600'000UL, 3'000'000UL}) {
    picswap::Measure(dir, lines, false);
    picswap::Measure(dir, lines, true);
  }
  std::filesystem::remove(dir / "SCORE.DAT");
  return EXIT_SUCCESS;
}
