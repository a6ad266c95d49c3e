// SPDX-License-Identifier: MIT
// The script bridge: input to the program, recorded or replayed; the time of day it reads.
#include "hosts/sdl/script_bridge.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "hosts/common/frame_renderer.h"
#include "hosts/common/png_writer.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// How soon a settling script is looked at again.
constexpr std::int64_t kSettleLookNs = 20'000'000;
// One hundredth of a second is 10 ms.
constexpr std::int64_t kNsPerHundredth = 10'000'000;

}  // namespace

// Hours, minutes and clamped seconds come from the local calendar time, and the hundredths from
// the epoch milliseconds. For example, 13:05:07.456 gives ((13*60+5)*60+7)*100+45 = 4710745.
std::int32_t LocalTimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second holds at :59
  return ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 100 +
         static_cast<std::int32_t>(milliseconds / 10);
}

// Subtracts how far now is into the current hundredth from a whole hundredth. Exactly on a
// boundary this gives a full 10'000'000, never zero, so a wait on it always moves forward.
std::int64_t NsUntilNextHundredth() {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return kNsPerHundredth - ns % kNsPerHundredth;
}

ScriptBridge::ScriptBridge(std::unique_ptr<SessionPlayer> player, std::ostream* record,
                           std::optional<std::int32_t> firstClockRead)
    : player_(std::move(player)), recordStream_(record) {
  // With --clock, the very first read the program makes is pinned to this value.
  if (firstClockRead) {
    timeOfDay_.Pin(*firstClockRead);
  }
}

// Must run before any input, Play or clock read: they dereference pc_ and call now_.
void ScriptBridge::Attach(Pc& pc, Clock now) {
  pc_ = &pc;
  now_ = std::move(now);
  if (player_ && player_->StartTimeOfDay()) {
    // A replay's clock runs from the time its script was recorded at.
    timeOfDay_.RunFrom(*player_->StartTimeOfDay(), LocalTimeOfDay());
  }
  if (recordStream_ != nullptr) {
    // The recording starts at the time of day the program itself would read, so a replay's shifted
    // clock is what is written.
    recorder_ = std::make_unique<SessionRecorder>(*recordStream_, timeOfDay_.At(LocalTimeOfDay()));
  }
}

void ScriptBridge::Key(const picswap::Key& key) {
  (void)pc_->keyboard.Push(key);
  if (recorder_) {
    recorder_->KeyTyped(key, now_(), pollPoints_);
  }
}

void ScriptBridge::Interrupt() {
  pc_->RequestBreak();
  if (recorder_) {
    recorder_->Interrupt(now_(), pollPoints_);
  }
}

void ScriptBridge::Move(int x, int y) {
  pc_->mouseDriver.DeviceMoved(x, y);
  if (recorder_) {
    recorder_->Moved(x, y, now_(), pollPoints_);
  }
}

void ScriptBridge::Buttons(int buttons) {
  pc_->mouseDriver.SetDeviceButtons(buttons);
  if (recorder_) {
    recorder_->ButtonsHeld(buttons, now_(), pollPoints_);
  }
}

// Quit is not recorded here; quitRequested_ only makes Finish end the recording as Closed rather
// than Ended.
void ScriptBridge::Quit() {
  pc_->RequestQuit();
  quitRequested_ = true;
}

void ScriptBridge::ScriptKey(const KeyStroke& stroke) {
  if (stroke.command == KeyCommand::Interrupt) {
    Interrupt();
  } else {
    Key(stroke.key);
  }
}

void ScriptBridge::ScriptPng(const std::string& file) {
  // A replayed script may come from anyone: as headless, it makes new files only, never replaces
  // one and never writes through a link.
  const std::optional<std::string> png = EncodePng(RenderFrame(pc_->video, pc_->mouseDriver));
  // A thrown failure is reported with its reason. A false from CreateNewFile means the name was
  // taken, and a failed encoding gets the bare message.
  try {
    if (png && CreateNewFile(file, *png)) {
      return;
    }
  } catch (const RunTimeError& failure) {
    std::cerr << "picswap: --replay: cannot write " << file << ": " << failure.Reason() << "\n";
    return;
  }
  std::cerr << "picswap: --replay: cannot write " << file
            << (png ? " (it exists; png makes new files only)" : "") << "\n";
}

void ScriptBridge::Play() {
  if (!player_) {
    return;
  }
  const std::int64_t now = now_();
  // The quiet watch is looked at on every play with the same now, so a settling script sees the
  // program's state at this poll point.
  player_->Play(*this, now, quiet_.Look(*pc_, now), pollPoints_);
}

std::optional<std::int64_t> ScriptBridge::NextDueNs() {
  if (!player_ || player_->Finished()) {
    return std::nullopt;
  }
  const std::int64_t now = now_();
  const std::optional<std::int64_t> ns = player_->NsUntilDue(now);
  // A script with nothing timed, such as one waiting to settle, asks to be looked at again after
  // 20 ms.
  return now + (ns ? *ns : kSettleLookNs);
}

std::int32_t ScriptBridge::TimeOfDayHundredths() {
  const std::int32_t hundredths = timeOfDay_.Read(LocalTimeOfDay());
  if (recorder_) {
    // Every read is written with the value the program actually got, including a pinned or shifted
    // one.
    recorder_->ClockRead(hundredths);
  }
  return hundredths;
}

void ScriptBridge::Finish() {
  if (recorder_) {
    recorder_->End(quitRequested_ ? SessionEnd::Closed : SessionEnd::Ended, now_(), pollPoints_);
  }
}

}  // namespace picswap
