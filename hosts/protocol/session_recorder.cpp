// SPDX-License-Identifier: MIT
// Writes a session played in the window as a script of the headless protocol.
#include "hosts/protocol/session_recorder.h"

#include <algorithm>

#include "hosts/protocol/command_formatter.h"
#include "hosts/protocol/input_names.h"
#include "platform/clock.h"
#include "platform/mouse.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

}  // namespace

SessionRecorder::SessionRecorder(std::ostream& out, std::int32_t startHundredths) : out_(out) {
  Write("# picswap --headless --clock " + FormatClock(startHundredths) + " < this file");
  Write("# A session played in the picswap window; replay it with the line above, or in the");
  Write("# window with picswap --replay this file.");
}

void SessionRecorder::Advance(std::int64_t ns, std::uint64_t poll) {
  if (poll == lastPoll_) {
    return;  // delivered together with the last input
  }
  const std::int64_t targetMs = (ns + kNsPerMs / 2) / kNsPerMs;
  // The program polled in between: so must the replay, for at least 1 ms (ten polls headless).
  std::int64_t runMs = std::max<std::int64_t>(1, targetMs - scriptMs_);
  scriptMs_ += runMs;
  while (runMs > 0) {
    const std::int64_t step = std::min(runMs, kMaxRunMilliseconds);
    Line(cmd::Run{step});
    runMs -= step;
  }
  lastPoll_ = poll;
  clockWritten_ = false;
}

void SessionRecorder::KeyTyped(const Key& key, std::int64_t ns, std::uint64_t poll) {
  if (!KeyName(KeyStroke(key))) {
    return;  // the window gives no such key; nothing the protocol could say
  }
  Advance(ns, poll);
  Line(cmd::Key{KeyStroke(key)});
}

void SessionRecorder::Interrupt(std::int64_t ns, std::uint64_t poll) {
  Advance(ns, poll);
  Line(cmd::Key{KeyStroke(KeyCommand::Interrupt)});
}

void SessionRecorder::Moved(int x, int y, std::int64_t ns, std::uint64_t poll) {
  Advance(ns, poll);
  Line(cmd::Move{x, y});
}

void SessionRecorder::ButtonsHeld(int buttons, std::int64_t ns, std::uint64_t poll) {
  const ButtonSet held(buttons);
  if (held == buttons_) {
    return;
  }
  Advance(ns, poll);
  for (const int bit : ButtonSet::kButtons) {
    if (buttons_.PressedIn(held).Holds(bit)) {
      Line(cmd::Press{bit});
    } else if (buttons_.ReleasedIn(held).Holds(bit)) {
      Line(cmd::Release{bit});
    }
  }
  buttons_ = held;
}

void SessionRecorder::ClockRead(std::int32_t hundredths) {
  if (clockWritten_ || ended_) {
    return;
  }
  Line(cmd::Clock{hundredths});
  clockWritten_ = true;
}

void SessionRecorder::End(SessionEnd how, std::int64_t ns, std::uint64_t poll) {
  if (ended_) {
    return;
  }
  Advance(ns, poll);
  if (how == SessionEnd::Ended) {
    Line(cmd::Settle{});  // the replay runs on until the program has ended by itself
  }
  Line(cmd::Quit{});
  ended_ = true;
  out_.flush();
}

void SessionRecorder::Line(const Command& command) { Write(FormatCommand(command)); }

void SessionRecorder::Write(const std::string& text) {
  // Flushed at once: a session that ends abruptly keeps what was played.
  out_ << text << std::endl;
}

}  // namespace picswap
