// SPDX-License-Identifier: MIT
// The headless host with a small stand-in program: the virtual clock, run and settle budgets,
// input commands, tones and the answers to bad lines.
#include "hosts/headless/headless_host.h"

#include <gtest/gtest.h>
#include <png.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {
namespace {

// Feeds a fixed script of lines and notes the virtual time whenever the host reads one.
class ScriptChannel final : public CommandChannel {
 public:
  explicit ScriptChannel(std::vector<std::string> script) : script_(script.begin(), script.end()) {}

  std::optional<InputLine> ReadLine() override {
    if (host != nullptr) readAtNs.push_back(host->NowNs());
    if (host != nullptr) readAtHundredths.push_back(host->TimeOfDayHundredths());
    if (script_.empty()) return std::nullopt;
    InputLine line{script_.front(), false};
    script_.pop_front();
    return line;
  }
  void WriteLine(std::string_view line, bool endsAnswer) override {
    answers.emplace_back(line);
    if (endsAnswer) answers.emplace_back("|");
  }

  Host* host = nullptr;
  std::vector<std::int64_t> readAtNs;
  std::vector<std::int32_t> readAtHundredths;
  std::vector<std::string> answers;

 private:
  std::deque<std::string> script_;
};

// A stand-in for the program: runs its body, then polls until the host ends it.
struct Session {
  explicit Session(std::vector<std::string> script, std::int32_t start = 0)
      : channel(std::move(script)), host(channel, start) {
    channel.host = &host;
  }

  int Run(const std::function<void(Pc&)>& body = {}) {
    int status = 0;
    try {
      if (body) body(pc);
      for (;;) pc.Poll();
    } catch (const ProgramEnd& end) {
      status = end.Status();
    }
    host.Finish(status);
    return status;
  }

  ScriptChannel channel;
  HeadlessHost host;
  Pc pc{host, DataFiles(".")};
};

constexpr std::int64_t kMs = 1'000'000;

TEST(HeadlessHost, VirtualTimeMovesOnlyWhileTheProgramRunsAndTheTimeOfDayWrapsAtMidnight) {
  Session session({"run 10", "pointer", "run 25"}, 8639999);  // 23:59:59.99
  EXPECT_EQ(session.Run(), 0);
  EXPECT_EQ(session.channel.readAtNs, (std::vector<std::int64_t>{0, 10 * kMs, 10 * kMs, 35 * kMs}));
  EXPECT_EQ(session.channel.readAtHundredths, (std::vector<std::int32_t>{8639999, 0, 0, 2}));
  EXPECT_EQ(session.channel.answers.back(), "|");
  EXPECT_EQ(session.channel.answers[session.channel.answers.size() - 2], "exit 0");
}

TEST(HeadlessHost, SettleWaitsForQuietPollingAndReportsATimeout) {
  // The stand-in draws for 100 ms, then waits; a second settle sees nothing change and a third,
  // with a key nobody reads, runs out of time.
  Session session({"settle", "settle 1000", "key x", "settle 400"});
  session.Run([](Pc& pc) {
    for (int i = 0; i < 1000; ++i) {
      pc.video.Touch();
      pc.Poll();
    }
  });
  const auto& at = session.channel.readAtNs;
  ASSERT_EQ(at.size(), 5u);
  EXPECT_NEAR(static_cast<double>(at[1]), 350.0 * kMs, 0.2 * kMs);
  EXPECT_NEAR(static_cast<double>(at[2] - at[1]), 250.0 * kMs, 0.2 * kMs);
  EXPECT_EQ(at[4] - at[3], 400 * kMs);
  EXPECT_EQ(session.channel.answers,
            (std::vector<std::string>{"ok", "|", "ok", "|", "ok", "|", "timeout", "ok", "|",
                                      "exit 0", "|"}));
}

TEST(HeadlessHost, ToneWaitsJumpToThePeriodEndAndTonesAreReportedOnce) {
  Session session({"run 1000", "tones", "tones"});
  std::int64_t afterWait = -1;
  session.Run([&](Pc& pc) {
    pc.toneTimer.Enqueue(1193, 33, session.host.NowNs());  // 1000.2 Hz
    pc.toneTimer.Enqueue(2386, 16, session.host.NowNs());  // 500.1 Hz
    pc.WaitForToneTimer();
    afterWait = session.host.NowNs();
  });
  EXPECT_EQ(afterWait, PeriodEndNs(1));
  char second[32];
  std::snprintf(second, sizeof second, "%.3f", static_cast<double>(PeriodEndNs(34)) / kMs);
  EXPECT_EQ(
      session.channel.answers,
      (std::vector<std::string>{"ok", "|", "1.716 1000.2 33", std::string(second) + " 500.1 16",
                                "ok", "|", "ok", "|", "exit 0", "|"}));
}

TEST(HeadlessHost, KeysAndTheMouseReachTheMachine) {
  Session session({"type ab", "key F1", "key Ctrl+A", "move 100 50", "press left", "press right",
                   "release left", "pointer", "type 0123456789abcdef", "run 10"});
  std::vector<Key> keys;
  session.Run([&](Pc& pc) {
    pc.Poll();  // takes in the script up to the run
    for (auto key = pc.keyboard.PollKey(); key; key = pc.keyboard.PollKey()) {
      keys.push_back(*key);
    }
  });
  EXPECT_EQ(keys, (std::vector<Key>{Key('a'), Key('b'), ScanKey(scan::kF1), Key('\x01'), Key('0'),
                                    Key('1'), Key('2'), Key('3'), Key('4'), Key('5'), Key('6'),
                                    Key('7'), Key('8'), Key('9'), Key('a'), Key('b')}));
  EXPECT_EQ(session.pc.mouseDriver.X(), 100);
  EXPECT_EQ(session.pc.mouseDriver.Y(), 50);
  EXPECT_EQ(session.pc.mouseDriver.Buttons(), kRightButton);
  const auto& answers = session.channel.answers;
  ASSERT_GE(answers.size(), 18u);
  EXPECT_EQ(answers[14], "50 50 hidden 0 0 639 199");
  EXPECT_EQ(answers[17], "dropped 4");  // the type-ahead holds 16 keys
}

TEST(HeadlessHost, TheInterruptKeyEndsTheProgramAtItsNextPollAndQuitEndsItAtOnce) {
  Session broken({"key Ctrl+C", "key a", "run 5", "run 5"});
  EXPECT_EQ(broken.Run(), 0);
  EXPECT_EQ(broken.channel.answers,
            (std::vector<std::string>{"ok", "|", "ok", "|", "exit 0", "|"}));
  EXPECT_TRUE(broken.pc.keyboard.Empty());

  Session quit({"quit", "run 5"});
  EXPECT_EQ(quit.Run(), 0);
  EXPECT_EQ(quit.channel.answers, (std::vector<std::string>{"exit 0", "|"}));
  EXPECT_EQ(quit.channel.readAtNs.size(), 1u);
}

// A clock command sets what the next clock read gives, to the hundredth; the clock runs on from
// there with virtual time. A comment is answered and changes nothing.
TEST(HeadlessHost, AClockCommandSetsTheNextClockReadAndTheClockRunsOnFromIt) {
  std::vector<float> seconds;
  Session session({"# a note", "run 5", "clock 10:00:00.50", "run 30"}, 100);
  Host& host = session.host;
  std::vector<std::int64_t> at;
  session.Run([&](Pc& pc) {
    for (int i = 0; i < 200; ++i) {
      seconds.push_back(pc.clock.ClockSeconds());
      at.push_back(host.NowNs());
    }
  });
  // Reads before the clock command see the start (00:00:01.00) and virtual time.
  EXPECT_EQ(seconds[0], 1.0f);
  std::size_t first = 0;
  while (first < at.size() && at[first] <= 5 * kMs) ++first;
  ASSERT_LT(first + 100, seconds.size());
  EXPECT_EQ(seconds[first - 1], 1.0f);
  EXPECT_EQ(seconds[first], 36000.5f);
  EXPECT_EQ(seconds[first + 100], 36000.51f) << "100 polls of 0.1 ms later";
  EXPECT_EQ(session.channel.answers[0], "ok");
}

TEST(HeadlessHost, BadLinesAnswerAnErrorAndChangeNothing) {
  Session session({"move 700 0", "frobnicate", "cell 1 41", "text 0", "png /nonexistent/dir/x.png",
                   "dump /nonexistent/dir/x.bin", "key Nope", std::string(100000, 'x'), "pointer"});
  session.pc.video.mode = ScreenMode::Graphics;
  session.Run();
  const auto& answers = session.channel.answers;
  int errors = 0;
  for (const std::string& line : answers) {
    if (line.starts_with("error: ")) ++errors;
  }
  EXPECT_EQ(errors, 8);
  EXPECT_EQ(answers[answers.size() - 5], "160 100 hidden 0 0 639 199");
  EXPECT_EQ(session.host.NowNs(), kPollStepNs);  // only the poll that met the end of input
}

TEST(HeadlessHost, TextCellPngAndDumpShowTheDisplay) {
  const auto dir = std::filesystem::temp_directory_path() / "picswap_headless_host_test";
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "frame.png").string();
  const std::string dump = (dir / "frame.bin").string();
  // png and dump make new files only.
  std::filesystem::remove(png);
  std::filesystem::remove(dump);
  Session session({"png " + png, "dump " + dump, "cell 1 1", "cell 1 2"});
  session.pc.video.mode = ScreenMode::Graphics;
  session.pc.video.Pixel(319, 199) = 9;
  session.pc.video.registers[9] = Rgb6{63, 0, 21};
  for (int x = 8; x < 16; ++x) session.pc.video.Pixel(x, 0) = 4;  // a bar, not a glyph
  session.Run();

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, png.c_str()), 0);
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
  EXPECT_EQ(image.width, 320u);
  EXPECT_EQ(image.height, 200u);
  const std::size_t last = rgb.size() - 3;
  EXPECT_EQ((std::vector<int>{rgb[last], rgb[last + 1], rgb[last + 2]}),
            (std::vector<int>{255, 0, 85}));

  std::ifstream in(dump, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(bytes.size(), 64000u + 768u);
  EXPECT_EQ(bytes[63999], 9);
  EXPECT_EQ(bytes[64000 + 27], 63);
  EXPECT_EQ(bytes[64000 + 29], 21);

  const auto& answers = session.channel.answers;
  EXPECT_EQ(answers[4], "32 0");
  EXPECT_EQ(answers[7], "-1 -1");
  std::filesystem::remove_all(dir);
}

// A replayed script may come from anyone: dump and png make new files only, and never write
// through a link, so that a script cannot damage a file. A name in use is an error line.
TEST(HeadlessHost, DumpAndPngMakeNewFilesOnlyAndNeverFollowALink) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "picswap_headless_new_files_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "SCORE.DAT") << "RIREZ         Ann           57 \r\n";
  std::ofstream(dir / "taken.png") << "mine";
  fs::create_symlink(dir / "SCORE.DAT", dir / "link.bin");
  fs::create_symlink(dir / "SCORE.DAT", dir / "link.png");
  fs::create_symlink(dir / "made-through-a-link", dir / "dangling.bin");
  Session session({"dump " + (dir / "SCORE.DAT").string(), "png " + (dir / "taken.png").string(),
                   "dump " + (dir / "link.bin").string(), "png " + (dir / "link.png").string(),
                   "dump " + (dir / "dangling.bin").string(),
                   "dump " + (dir / "new.bin").string()});
  session.Run();
  std::vector<std::string> answers;
  for (const std::string& line : session.channel.answers) {
    if (line != "|") answers.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(answers, (std::vector<std::string>{
                         "error:", "error:", "error:", "error:", "error:", "ok", "exit"}));
  std::ifstream in(dir / "SCORE.DAT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "RIREZ         Ann           57 \r\n");
  EXPECT_EQ(fs::file_size(dir / "taken.png"), 4u);
  EXPECT_FALSE(fs::exists(dir / "made-through-a-link"));
  EXPECT_EQ(fs::file_size(dir / "new.bin"), 64000u + 768u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace picswap
