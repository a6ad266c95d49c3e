// SPDX-License-Identifier: MIT
// The script bridge of the window host: every input reaches the program through it, is recorded
// there with --record, and while a --replay script plays the script's input replaces the
// player's. It also owns the time of day the program reads, which a replay moves to the time
// its script was recorded at.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "hosts/common/pinnable_clock.h"
#include "hosts/common/quiet_watch.h"
#include "hosts/protocol/session_player.h"
#include "hosts/protocol/session_recorder.h"
#include "platform/keyboard.h"

namespace picswap {

class Pc;

class ScriptBridge final : private ScriptedInput {
 public:
  using Clock = std::function<std::int64_t()>;

  // player: a script whose input replaces the player's, or nullptr; record: where the session is
  // written as a script, or nullptr; firstClockRead: the time of day the program's first clock
  // read gives (--clock), unset for the local time.
  ScriptBridge(std::unique_ptr<SessionPlayer> player, std::ostream* record,
               std::optional<std::int32_t> firstClockRead = std::nullopt);

  // The machine the input goes to, and the program clock the inputs are noted on.
  void Attach(Pc& pc, Clock now);
  // Whether a script plays: the player's typing and mouse do not reach the program meanwhile.
  [[nodiscard]] bool Replaying() const { return player_ != nullptr; }

  // The player's input (and the script's, through the same doors).
  void Key(const Key& key);
  void Interrupt();
  void Move(int x, int y);
  void Buttons(int buttons);
  void Quit();

  // A poll point of the program; inputs are noted with its number.
  void PollPoint() { ++pollPoints_; }
  // Gives the program what the script holds for now.
  void Play();
  // When the script's next command is due on the program clock; nullopt when none is waiting
  // for a time (no script, finished); a script that is settling asks to be looked at again soon.
  [[nodiscard]] std::optional<std::int64_t> NextDueNs();

  // The time of day the program reads: the local time, moved by a replay's clock.
  [[nodiscard]] std::int32_t TimeOfDayHundredths();
  // The program has ended; the recording gets its last lines.
  void Finish();

 private:
  void ScriptKey(const KeyStroke& stroke) override;
  void ScriptMove(int x, int y) override { Move(x, y); }
  void ScriptButtons(int buttons) override { Buttons(buttons); }
  void ScriptClock(std::int32_t hundredths) override { timeOfDay_.Pin(hundredths); }
  void ScriptQuit() override { Quit(); }
  void ScriptPng(const std::string& file) override;

  Pc* pc_ = nullptr;
  Clock now_;
  std::unique_ptr<SessionPlayer> player_;
  std::ostream* recordStream_;
  std::unique_ptr<SessionRecorder> recorder_;
  std::uint64_t pollPoints_ = 0;  // poll points of the program so far (polls and tone waits)
  bool quitRequested_ = false;
  PinnableClock timeOfDay_;  // on the local time of day
  QuietWatch quiet_;         // for a script's settle
};

// The local time of day in hundredths of a second since midnight.
[[nodiscard]] std::int32_t LocalTimeOfDay();
// Nanoseconds until the local time of day reaches its next hundredth.
[[nodiscard]] std::int64_t NsUntilNextHundredth();

}  // namespace picswap
