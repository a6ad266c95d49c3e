// SPDX-License-Identifier: MIT
// The host without a window or sound: a virtual clock that moves only while the program runs, and
// a command protocol that feeds input, lets time pass and reads out what a player would see.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/button_set.h"
#include "hosts/common/pinnable_clock.h"
#include "hosts/common/quiet_watch.h"
#include "hosts/headless/command_channel.h"
#include "hosts/protocol/command.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace picswap {

// Virtual time a poll of the program takes.
inline constexpr std::int64_t kPollStepNs = 100'000;

class HeadlessHost final : public Host {
 public:
  // startHundredths: the time of day when virtual time is 0 (0-8639999).
  HeadlessHost(CommandChannel& channel, std::int32_t startHundredths);

  void Attach(Pc& pc) override;
  void Poll() override;
  void WaitForToneTimer() override;
  [[nodiscard]] std::int64_t NowNs() override { return nowNs_; }
  [[nodiscard]] std::int32_t TimeOfDayHundredths() override;
  void Finish(int status) override;

 private:
  enum class Budget { None, Run, Settle };
  struct ToneRecord {
    std::int64_t startNs;
    int divisor;
    int periods;
  };

  // While the program has no time left to run: answers the command that gave it time, then reads
  // and carries out commands until one gives it time again or ends it.
  void ServeCommands();
  // Ends the program at this poll point once SIGTERM or SIGHUP arrived.
  void EndOnSignal();
  void AdvanceTo(std::int64_t ns);
  void WatchForSettling();
  void EndBudget(bool timedOut);
  void GiveBudget(Budget kind, std::int64_t milliseconds);
  void Execute(const InputLine& line);
  void Execute(const Command& command);
  void TypeKeys(const std::vector<KeyStroke>& keys);
  // Each returns false after writing an error answer.
  bool SavePng(const std::string& file);
  bool SaveDump(const std::string& file);
  // Writes a new file; an existing name, or a failure, is an error line.
  bool SaveNewFile(const std::string& file, std::string_view bytes);
  bool ReadCellCommand(int row, int column);
  void ReportPointer();
  void ReportTones();
  void WriteData(const std::string& line) { channel_.WriteLine(line, false); }
  void WriteOk() { channel_.WriteLine("ok", true); }
  void WriteError(const std::string& why) { channel_.WriteLine("error: " + why, true); }

  CommandChannel& channel_;
  Pc* pc_ = nullptr;
  std::int64_t nowNs_ = 0;
  // Virtual time from the start's time of day; a clock command pins the next read.
  PinnableClock timeOfDay_;

  Budget budget_ = Budget::None;
  std::int64_t deadlineNs_ = 0;
  bool answerPending_ = false;  // the last run or settle has ended but is not answered yet
  bool timedOut_ = false;
  bool ending_ = false;  // quit or end of input: no more commands are read

  QuietWatch quiet_;  // for a settle

  ButtonSet buttons_;
  std::vector<ToneRecord> tones_;
};

}  // namespace picswap
