// SPDX-License-Identifier: MIT
// Plays a script of the command language back at real speed.
#include "hosts/protocol/session_player.h"

#include <sstream>
#include <variant>

#include "hosts/common/quiet_watch.h"
#include "hosts/protocol/command_parser.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

// A recorded session takes about a kilobyte a minute of play: a script longer than this is no
// recording.
constexpr ReadLimit kScriptLimit{32 * 1024 * 1024, ReadLimit::Beyond::Refused};

// "--clock HH:MM:SS.cc" in a comment line (the recorder's header).
std::optional<std::int32_t> HeaderClock(const std::string& line) {
  const std::string flag = "--clock ";
  const std::size_t at = line.find(flag);
  if (line.empty() || line.front() != '#' || at == std::string::npos) {
    return std::nullopt;
  }
  return ParseClock(std::string_view(line).substr(at + flag.size(), 11));
}

}  // namespace

std::unique_ptr<SessionPlayer> SessionPlayer::Load(const std::filesystem::path& file,
                                                   std::string& why) {
  std::string text;
  try {
    text = ReadFileBytes(file, kScriptLimit);
  } catch (const RunTimeError& failure) {
    why = "cannot read " + file.string() + ": " + failure.Reason();
    return nullptr;
  }
  auto player = FromText(text, why);
  if (!player) {
    why = file.string() + ": " + why;
  }
  return player;
}

std::unique_ptr<SessionPlayer> SessionPlayer::FromText(const std::string& text, std::string& why) {
  std::vector<Command> commands;
  std::optional<std::int32_t> start;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (commands.empty() && !start) {
      start = HeaderClock(line);
    }
    const ParseResult parsed = ParseCommand(line);
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
      why = "line " + std::to_string(number) + ": " + error->message;
      return nullptr;
    }
    commands.push_back(std::get<Command>(parsed));
  }
  return std::unique_ptr<SessionPlayer>(new SessionPlayer(std::move(commands), start));
}

void SessionPlayer::Play(ScriptedInput& input, std::int64_t nowNs, std::int64_t quietNs,
                         std::uint64_t pollPoint) {
  while (!Finished() && Step(input, nowNs, quietNs, pollPoint)) {
  }
}

std::optional<std::int64_t> SessionPlayer::NsUntilDue(std::int64_t nowNs) const {
  if (Finished() || settleStartNs_) {
    return std::nullopt;
  }
  return readyAtNs_ > nowNs ? readyAtNs_ - nowNs : 0;
}

bool SessionPlayer::Step(ScriptedInput& input, std::int64_t nowNs, std::int64_t quietNs,
                         std::uint64_t pollPoint) {
  if (nowNs < readyAtNs_) {
    return false;
  }
  const Command& command = commands_[next_];
  if (std::holds_alternative<cmd::Press>(command) ||
      std::holds_alternative<cmd::Release>(command)) {
    if (buttonsChangedAt_ && pollPoint - *buttonsChangedAt_ < kPollsBetweenButtons) {
      return false;
    }
    buttonsChangedAt_ = pollPoint;
  }
  if (const auto* settle = std::get_if<cmd::Settle>(&command)) {
    if (!settleStartNs_) {
      // Not on the poll it starts: quietNs was measured before the input just given, which
      // the program has yet to see.
      settleStartNs_ = nowNs;
      return false;
    }
    if (quietNs < kSettleQuietNs && nowNs - *settleStartNs_ < settle->milliseconds * kNsPerMs) {
      return false;
    }
    settleStartNs_.reset();
    readyAtNs_ = nowNs;
  }
  std::visit(CommandVisitor{
                 // From where the script stood, not from now: the script's times stay those it
                 // was recorded at, however late a poll comes.
                 [&](const cmd::Run& run) { readyAtNs_ += run.milliseconds * kNsPerMs; },
                 [&](const cmd::Key& key) { input.ScriptKey(key.stroke); },
                 [&](const cmd::Type& type) {
                   for (const KeyStroke& stroke : type.keys) {
                     input.ScriptKey(stroke);
                   }
                 },
                 [&](const cmd::Move& move) { input.ScriptMove(move.x, move.y); },
                 [&](const cmd::Press& press) {
                   buttons_.Press(press.button);
                   input.ScriptButtons(buttons_.Bits());
                 },
                 [&](const cmd::Release& release) {
                   buttons_.Release(release.button);
                   input.ScriptButtons(buttons_.Bits());
                 },
                 [&](const cmd::Clock& clock) { input.ScriptClock(clock.timeOfDay); },
                 [&](const cmd::Quit&) { input.ScriptQuit(); },
                 [&](const cmd::Png& png) { input.ScriptPng(png.file); },
                 [](const auto&) {},  // settle (above), reads of the display and comments
             },
             command);
  ++next_;
  return true;
}

}  // namespace picswap
