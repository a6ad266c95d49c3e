// SPDX-License-Identifier: MIT
// Plays a whole game on the headless host from protocol commands and prints its wall time against
// the virtual time it took, and the peak memory; can save the commands for a replay.
//
//   bench_headless_game DATA_DIR [SCRIPT_OUT]
//
// DATA_DIR must hold the shipped pictures and no score file. The game: the title picture, the
// menu, a puzzle solved square by square with clicks, the name "Bench", the score listing, the
// leave prompt and the end screen. Every command the program got goes to SCRIPT_OUT, so that the
// same game can be replayed through `picswap --headless` (the virtual clock makes it exact).
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "hosts/headless/command_channel.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/run_headless.h"
#include "tests/e2e/board_reader.h"

namespace picswap {
namespace {

constexpr const char* kDumpFile = "bench-board.dump";
constexpr const char* kPlayerName = "Bench";

// Hands the program its commands one at a time, in the program's own thread; when they run out
// it asks the game for the next ones, which may depend on what the earlier ones wrote.
class ScriptChannel final : public CommandChannel {
 public:
  using Refill = std::function<std::vector<std::string>()>;
  explicit ScriptChannel(Refill refill) : refill_(std::move(refill)) {}

  std::optional<InputLine> ReadLine() override {
    if (pending_.empty()) {
      for (std::string& line : refill_()) pending_.push_back(std::move(line));
    }
    if (pending_.empty()) {
      return std::nullopt;
    }
    InputLine line{std::move(pending_.front()), false};
    pending_.pop_front();
    sent.push_back(line.text);
    return line;
  }

  void WriteLine(std::string_view line, bool endsAnswer) override {
    // An error or a timed-out settle means the script and the game went apart.
    if (line.starts_with("error") || line == "timeout") {
      std::string fault = sent.empty() ? std::string() : sent.back();
      fault.append(" -> ").append(line);
      faults.push_back(std::move(fault));
    }
    if (endsAnswer && line.starts_with("exit ")) exitLine = std::string(line);
  }

  std::vector<std::string> sent;
  std::vector<std::string> faults;
  std::string exitLine;

 private:
  Refill refill_;
  std::deque<std::string> pending_;
};

void AddClick(std::vector<std::string>& script, int square) {
  script.push_back("move " + std::to_string(2 * testing::SquareCentreX(square)) + " " +
                   std::to_string(testing::SquareCentreY(square)));
  script.push_back("run 20");
  script.push_back("press left");
  script.push_back("settle");
  script.push_back("release left");
  script.push_back("settle");
}

// From the title picture to a scrambled board, and a dump of it.
std::vector<std::string> OpeningCommands() {
  return {"settle", "key Space", "settle", "key Enter", "settle", std::string("dump ") + kDumpFile};
}

// Picks the square that belongs at each place and drops it there, as a player who knows the
// picture would; counts the picks.
std::vector<std::string> SolvingCommands(std::array<int, kSquareCount> board, int& picks) {
  std::vector<std::string> script;
  for (int place = 0; place < kSquareCount; ++place) {
    if (board[place] == place) continue;
    const int from =
        static_cast<int>(std::find(board.begin(), board.end(), place) - board.begin());
    AddClick(script, from);
    AddClick(script, place);
    std::swap(board[from], board[place]);
    ++picks;
  }
  return script;
}

// The completion's name entry, the scores, and out through the leave prompt and the end screen,
// whose countdown runs 15 seconds before it takes the last key.
std::vector<std::string> ClosingCommands() {
  return {"move 300 100", "run 20", "press left", "run 20", "release left", "settle",
          std::string("type ") + kPlayerName, "key Enter", "settle", "key Enter", "settle",
          "key S", "settle", "key Enter", "settle", "key Escape", "settle", "key y",
          "run 16000", "key x", "settle"};
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int Play(const std::filesystem::path& dataDir, const char* scriptOut) {
  std::filesystem::current_path(dataDir);  // the dump goes beside the pictures, in replays too
  int picks = 0;
  int phase = 0;
  ScriptChannel channel([&]() -> std::vector<std::string> {
    switch (phase++) {
      case 0:
        return OpeningCommands();
      case 1: {
        std::vector<std::string> script =
            SolvingCommands(testing::ReadBoard("RIREZ.grh", kDumpFile), picks);
        for (std::string& line : ClosingCommands()) script.push_back(std::move(line));
        return script;
      }
      default:
        return {};
    }
  });
  HeadlessHost host(channel, kDefaultStartHundredths);

  const double cpuBefore = CpuSeconds();
  const auto begin = std::chrono::steady_clock::now();
  const int status = RunPicswap(host, ".");
  const auto end = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds() - cpuBefore;

  const double wallMs = std::chrono::duration<double, std::milli>(end - begin).count();
  const double virtualMs = static_cast<double>(host.NowNs()) / 1e6;
  std::ifstream scores("SCORE.DAT");
  std::stringstream scoreText;
  scoreText << scores.rdbuf();
  // The score line ends in the move count between a blank and the trailing blank.
  std::string moveField(" ");
  moveField.append(std::to_string(picks)).append(" ");
  const bool stored = scoreText.str().find(kPlayerName) != std::string::npos &&
                      scoreText.str().find(moveField) != std::string::npos;

  std::printf("moves=%d commands=%zu status=%d exit=\"%s\" score_stored=%s faults=%zu\n", picks,
              channel.sent.size(), status, channel.exitLine.c_str(), stored ? "yes" : "no",
              channel.faults.size());
  for (const std::string& fault : channel.faults) std::printf("fault: %s\n", fault.c_str());
  std::printf("wall_ms=%.1f virtual_ms=%.1f ratio=%.1f cpu_ms=%.1f maxrss_kb=%ld\n", wallMs,
              virtualMs, virtualMs / wallMs, cpu * 1000.0, MaxRssKb());

  if (scriptOut != nullptr) {
    std::ofstream out(scriptOut);
    for (const std::string& line : channel.sent) out << line << "\n";
  }
  const bool good = status == 0 && stored && channel.faults.empty() && picks > 0;
  return good ? 0 : 1;
}

}  // namespace
}  // namespace picswap

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bench_headless_game DATA_DIR [SCRIPT_OUT]\n";
    return 2;
  }
  const std::filesystem::path scriptOut =
      argc > 2 ? std::filesystem::absolute(argv[2]) : std::filesystem::path();
  return picswap::Play(std::filesystem::absolute(argv[1]),
                       argc > 2 ? scriptOut.c_str() : nullptr);
}
