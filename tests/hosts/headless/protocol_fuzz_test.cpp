// SPDX-License-Identifier: MIT
// Mangled and random protocol lines: each gets exactly one answer, ok or an error, and nothing
// crashes, in the parser or in the host with a program running.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/protocol/command_parser.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {
namespace {

// Well-formed seeds covering most commands; the mangler starts from one of these and breaks it.
const std::vector<std::string> kGoodLines = {
    "run 10",         "settle 20",  "key a",      "key Ctrl+Break", "key Alt+Q",
    "key F10",        "type hi",    "move 12 34", "press left",     "release right",
    "text 3",         "cell 25 40", "pointer",    "tones",          "key Escape",
    "key Ctrl+Right", "settle",     "png a.png",  "dump a.bin",     "quit"};

class LineMangler {
 public:
  // Takes a seed, applies 0 to 4 random edits, and one time in ten throws it all away for 0 to 60
  // random bytes.
  std::string Next() {
    std::string line = kGoodLines[Pick(0, static_cast<int>(kGoodLines.size()) - 1)];
    const int edits = Pick(0, 4);
    for (int i = 0; i < edits; ++i) Mangle(line);
    if (Pick(0, 9) == 0) line = RandomBytes(Pick(0, 60));
    return line;
  }

 private:
  // Both ends are inclusive; a fresh distribution each call draws from the one shared generator,
  // so the sequence depends only on the seed.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }
  char AnyByte() { return static_cast<char>(Pick(0, 255)); }
  char Interesting() {
    // Characters most likely to slip past or confuse number and separator checks: digits, signs,
    // dots, colons, tab, carriage return and one high byte.
    static const std::string kChars = "0123456789 -+.:x\t\r\xff";
    return kChars[Pick(0, static_cast<int>(kChars.size()) - 1)];
  }
  std::string RandomBytes(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += AnyByte();
    return bytes;
  }
  void Mangle(std::string& line) {
    // The position runs from 0 to size inclusive, so it may be one past the end: insert then
    // appends, while erase and replace are guarded against it.
    const auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(line.size())));
    switch (Pick(0, 4)) {
      case 0:
        line.insert(at, 1, Pick(0, 1) ? Interesting() : AnyByte());
        break;
      case 1:
        if (at < line.size()) line.erase(at, 1);
        break;
      case 2:
        if (at < line.size()) line[at] = Interesting();
        break;
      case 3:
        // Truncates at the chosen position; when it equals the size the line is left unchanged.
        line.resize(at);
        break;
      default:
        // Appends either a small number or one up to two billion (or -1) to probe range limits and
        // integer overflow in the parser.
        line += " " + std::to_string(Pick(0, 1) ? Pick(0, 999) : Pick(-1, 2000000000));
        break;
    }
  }
  // A fixed seed makes every run see the same lines, so a failure repeats exactly.
  std::mt19937 generator_{77031};
};

// Every line must yield either a command that respects the protocol's ranges or an error with a
// non-empty message.
TEST(ProtocolFuzz, TheParserAnswersEveryLineWithACommandOrAReason) {
  LineMangler mangler;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = mangler.Next();
    const ParseResult result = ParseCommand(line);
    if (const auto* error = std::get_if<ParseError>(&result)) {
      EXPECT_FALSE(error->message.empty());
    } else {
      const Command& command = std::get<Command>(result);
      if (const auto* run = std::get_if<cmd::Run>(&command)) {
        EXPECT_LE(run->milliseconds, kMaxRunMilliseconds);
      }
      if (const auto* settle = std::get_if<cmd::Settle>(&command)) {
        EXPECT_LE(settle->milliseconds, kMaxRunMilliseconds);
      }
      if (const auto* move = std::get_if<cmd::Move>(&command)) {
        EXPECT_GE(move->x, 0);
        EXPECT_GE(move->y, 0);
      }
      if (const auto* cell = std::get_if<cmd::Cell>(&command)) {
        EXPECT_GE(cell->column, 0);
        EXPECT_GE(cell->row, 0);
      }
      if (const auto* text = std::get_if<cmd::Text>(&command)) {
        EXPECT_GE(text->row, 0);
      }
    }
  }
}

// Plays a script to the host and counts the answers it closes.
class ScriptChannel final : public CommandChannel {
 public:
  // Each script line is handed out once, never flagged as too long; after the last one ReadLine
  // reports end of input.
  explicit ScriptChannel(std::vector<std::string> script) : script_(std::move(script)) {}
  std::optional<InputLine> ReadLine() override {
    if (next_ == script_.size()) return std::nullopt;
    return InputLine{script_[next_++], false};
  }
  // Only the line that closes an answer is counted, so a two-line answer such as text's row plus
  // "ok" counts once.
  void WriteLine(std::string_view line, bool endsAnswer) override {
    if (!endsAnswer) return;
    ++closed;
    if (line.starts_with("error: ")) ++errors;
    if (line.starts_with("exit ")) ++exits;
  }
  int closed = 0;
  int errors = 0;
  int exits = 0;

 private:
  std::vector<std::string> script_;
  std::size_t next_ = 0;
};

TEST(ProtocolFuzz, TheHostAnswersEveryLineOnceWhileAProgramRuns) {
  // Lines that would write files, end the program or run for long are left to the parser test.
  LineMangler mangler;
  // Only lines that parse into the excluded commands are dropped; unparsable lines stay, since
  // they just earn an error answer.
  std::vector<std::string> script;
  while (script.size() < 3000) {
    std::string line = mangler.Next();
    const ParseResult parsed = ParseCommand(line);
    if (const auto* command = std::get_if<Command>(&parsed)) {
      const bool writes =
          std::holds_alternative<cmd::Png>(*command) || std::holds_alternative<cmd::Dump>(*command);
      const auto* key = std::get_if<cmd::Key>(command);
      const bool ends = std::holds_alternative<cmd::Quit>(*command) ||
                        (key != nullptr && key->stroke.command == KeyCommand::Interrupt);
      const auto* run = std::get_if<cmd::Run>(command);
      const auto* settle = std::get_if<cmd::Settle>(command);
      const bool runsLong = (run != nullptr && run->milliseconds > 200) ||
                            (settle != nullptr && settle->milliseconds > 200);
      // Skipping these keeps the run from writing files, ending before the script is done or
      // spending seconds per line.
      if (writes || ends || runsLong) continue;
    }
    script.push_back(std::move(line));
  }
  ScriptChannel channel(script);
  HeadlessHost host(channel, 0);
  Pc pc(host, DataFiles("."));
  pc.screen.SetScreenMode(ScreenMode::Graphics);
  try {
    // The loop has no exit of its own; it ends only when one of the pc calls throws ProgramEnd.
    for (int frame = 0;; ++frame) {
      // A program that draws now and then and reads the keys typed.
      pc.video.Pixel(frame % kScreenWidth, 10) = static_cast<std::uint8_t>(frame);
      // Touching only every 97th frame mixes frames that report drawing with frames that do not.
      if (frame % 97 == 0) pc.video.Touch();
      (void)pc.keyboard.PollKey();
      (void)pc.mouse.MouseButtons();
    }
  } catch (const ProgramEnd& end) {
    // Finish writes the final "exit" answer with the status carried by ProgramEnd.
    host.Finish(end.Status());
  }
  // One answer per script line plus one more, the exit answer written by Finish.
  EXPECT_EQ(channel.closed, static_cast<int>(script.size()) + 1);
  EXPECT_EQ(channel.exits, 1);
  // Loose bounds: mangling must break a good share of lines but leave many still valid.
  EXPECT_GT(channel.errors, 300);
  EXPECT_LT(channel.errors, 2900);
}

}  // namespace
}  // namespace picswap
