// SPDX-License-Identifier: MIT
// Plays a script of the command language back at real speed (the window's --replay).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/button_set.h"
#include "hosts/protocol/command.h"

namespace picswap {

// Where the script's input goes: the same doors the player's own input takes.
class ScriptedInput {
 public:
  virtual ~ScriptedInput() = default;
  virtual void ScriptKey(const KeyStroke& stroke) = 0;
  virtual void ScriptMove(int x, int y) = 0;
  virtual void ScriptButtons(int buttons) = 0;
  // The program's next clock read gives this time of day.
  virtual void ScriptClock(std::int32_t hundredths) = 0;
  virtual void ScriptQuit() = 0;
  // Saves the frame a player sees now as a PNG file, as the headless host's png does.
  virtual void ScriptPng(const std::string& file) = 0;
};

// The commands are carried out as the headless host would, on the program's real clock: `run MS`
// lets MS ms pass from where the script stood, `settle` waits until the program has been quiet
// for the settle time (or MS ms have passed), input commands are given at once, and png saves the
// frame shown then. The other commands that only read the display (dump, text, cell, pointer,
// tones) and comments are passed over.
class SessionPlayer {
 public:
  // Reads and checks the whole script; nullptr with the reason in why when it cannot be read or
  // holds a line the protocol refuses.
  [[nodiscard]] static std::unique_ptr<SessionPlayer> Load(const std::filesystem::path& file,
                                                           std::string& why);
  // Reads the script from text; the same checks.
  [[nodiscard]] static std::unique_ptr<SessionPlayer> FromText(const std::string& text,
                                                               std::string& why);

  // The time of day the script's header line names (--clock HH:MM:SS.cc), if any.
  [[nodiscard]] std::optional<std::int32_t> StartTimeOfDay() const { return start_; }

  // Gives the program everything due at program time nowNs, at its poll point number pollPoint;
  // quietNs is how long the program has been quiet (nothing drawn, no tone, no key waiting).
  // A press or release waits until the program has polled the buttons' last change
  // kPollsBetweenButtons times, however late the program is: a program that polls the buttons
  // sees every click, as it would have when the script was recorded.
  void Play(ScriptedInput& input, std::int64_t nowNs, std::int64_t quietNs,
            std::uint64_t pollPoint);
  static constexpr std::uint64_t kPollsBetweenButtons = 8;
  // Nanoseconds until the next command is due; nullopt while settling or when finished.
  [[nodiscard]] std::optional<std::int64_t> NsUntilDue(std::int64_t nowNs) const;
  [[nodiscard]] bool Finished() const { return next_ >= commands_.size(); }

 private:
  explicit SessionPlayer(std::vector<Command> commands, std::optional<std::int32_t> start)
      : commands_(std::move(commands)), start_(start) {}
  // Carries out one command; false when it has to wait (a run not over, a settle not reached).
  bool Step(ScriptedInput& input, std::int64_t nowNs, std::int64_t quietNs,
            std::uint64_t pollPoint);

  std::vector<Command> commands_;
  std::optional<std::int32_t> start_;
  std::size_t next_ = 0;
  std::int64_t readyAtNs_ = 0;                 // when the next command may run
  std::optional<std::int64_t> settleStartNs_;  // the settle under way began then
  ButtonSet buttons_;
  std::optional<std::uint64_t> buttonsChangedAt_;  // the poll point of the last press or release
};

}  // namespace picswap
